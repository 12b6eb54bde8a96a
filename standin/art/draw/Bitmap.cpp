/*
 * Pastes, blurs, recolours and encodes premultiplied pixels. blurOpacity() holds plain opacities
 * from 0 to 255 in the pixel array between its passes, and png() converts to straight alpha in a
 * copy, so the bitmap itself stays premultiplied.
 */
#include "art/draw/Bitmap.h"

#include <png.h>

#include <stdexcept>

namespace art {
namespace {

/// Averages each row over a sliding window and writes it as a column.
void smearAndTranspose(const std::uint32_t* in, std::uint32_t* out, int w, int h, int reach) {
    // A fixed-point reciprocal saves a division per pixel: reach 1 gives 65536 / 3 = 21845, and
    // three pixels of 255 give (765 * 21845 + 32768) >> 16 = 255.
    const std::uint32_t share = 65536 / (2 * reach + 1);
    for (int y = 0; y < h; ++y, in += w) {
        std::uint32_t sum = 0;
        // Starting at -reach fills the window before the first output. Pixels beyond the ends
        // count as 0, so opacity fades towards the border.
        for (int x = -reach; x < w; ++x) {
            if (x + reach < w) sum += in[x + reach];
            if (x - reach > 0) sum -= in[x - reach - 1];
            if (x >= 0) out[x * h + y] = (sum * share + 32768) >> 16;
        }
    }
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t result = alpha << 24;
    // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
    // 128.
    for (int shift : {0, 8, 16})
        result |= std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    return result;
}

}  // namespace

Bitmap::Bitmap(Size size) : size_(size), pixels_(static_cast<std::size_t>(size.w) * size.h) {}

void Bitmap::paste(const Bitmap& picture, int left, int top) {
    const auto [w, h] = picture.size();
    // The border is written too, so the target needs a spare pixel on each side of the picture,
    // which must not be empty.
    for (int y = -1; y <= h; ++y) {
        for (int x = -1; x <= w; ++x) {
            pixels_[index(left + x, top + y)] = picture.at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
        }
    }
}

void Bitmap::blurOpacity(int radius) {
    const int reach = std::max(1, radius / 3);
    std::vector<std::uint32_t> turned(pixels_.size());
    for (auto& pixel : pixels_) pixel >>= 24;
    for (int pass = 0; pass < 3; ++pass) {  // three box filters are close to a Gaussian
        smearAndTranspose(pixels_.data(), turned.data(), size_.w, size_.h, reach);
        // With width and height exchanged, the second call blurs the other direction and turns the
        // picture back.
        smearAndTranspose(turned.data(), pixels_.data(), size_.h, size_.w, reach);
    }
    for (auto& pixel : pixels_) pixel <<= 24;
}

void Bitmap::adjust(double saturation, double brightness) {
    for (auto& pixel : pixels_) {
        const double grey = 0.3 * (pixel >> 16 & 255) + 0.59 * (pixel >> 8 & 255) + 0.11 * (pixel & 255);
        const double alpha = pixel >> 24;
        std::uint32_t result = pixel & 0xff000000;
        for (int shift : {0, 8, 16}) {
            const double value = (grey + ((pixel >> shift & 255) - grey) * saturation) * brightness;
            // A premultiplied channel may not exceed its alpha: 100 at alpha 128, brightened by 2,
            // ends at 128 instead of 200.
            result |= static_cast<std::uint32_t>(std::clamp(value, 0.0, alpha)) << shift;
        }
        pixel = result;
    }
}

std::string Bitmap::png() const {
    std::vector<std::uint32_t> straight(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), straight.begin(), unpremultiplied);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size_.w;
    image.height = size_.h;
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the buffer; the write replaces it with the length used.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace art
