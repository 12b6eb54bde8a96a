/// Ownership of what a C library hands out: `Handle<SDL_Surface, SDL_FreeSurface>`.
#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace engine
