/// Owning handles for Cairo, for the two files that call it.
#pragma once

#include <cairo.h>

#include <memory>

#include "art/draw/Bitmap.h"

namespace art {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Pattern = std::unique_ptr<cairo_pattern_t, Releaser<cairo_pattern_destroy>>;

/// A surface over the bitmap's own pixels.
inline Surface surfaceOf(Bitmap& bitmap) {
    const auto [w, h] = bitmap.size();
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.pixels());
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, w, h, 4 * w));
}

inline Context contextOf(Bitmap& bitmap) {
    return Context(cairo_create(surfaceOf(bitmap).get()));
}

}  // namespace art
