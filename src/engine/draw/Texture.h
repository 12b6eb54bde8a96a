/// A picture for the graphics card. Its size is known at once; its pixels are made when it is first drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// RGBA bytes with premultiplied alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class Texture {
public:
    /// `source` is asked again if the pixels are needed after release().
    Texture(Size size, std::function<Bitmap()> source) : size_(size), source_(std::move(source)) {}
    ~Texture() { release(); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return size_; }

    /// Frees the copy on the graphics card.
    void release();
    std::size_t residentBytes() const { return renderer_.expired() ? 0 : bytes_; }
    std::uint64_t lastDrawnFrame() const { return lastDrawnFrame_; }

private:
    friend class Renderer;

    Size size_;
    std::function<Bitmap()> source_;
    std::weak_ptr<const void> renderer_;  ///< the one that holds the copy
    unsigned name_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t lastDrawnFrame_ = 0;
};

}  // namespace engine
