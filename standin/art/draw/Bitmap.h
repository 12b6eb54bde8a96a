/// A picture's pixels, and the few operations that work on them one by one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/draw/Geometry.h"

namespace art {

class Bitmap {
public:
    explicit Bitmap(Size size = {});

    Size size() const { return size_; }
    /// Premultiplied ARGB, row by row.
    std::uint32_t* pixels() { return pixels_.data(); }
    std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }

    /// Copies a picture in and repeats its edge pixels once around it, so filtering finds no stranger there.
    void paste(const Bitmap& picture, int left, int top);
    /// Keeps the opacity alone, and softens it over about `radius` pixels.
    void blurOpacity(int radius);
    /// A saturation and a brightness of 1 change nothing.
    void adjust(double saturation, double brightness);

    std::string png() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * size_.w + x; }

    Size size_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace art
