/*
 * Scales a picture's middle square down to a fixed size and saves it as an opaque PNG.
 * saveAsAvatar() decodes the file, middleSquareOf() picks a block of source pixels for each avatar
 * pixel, and meanOf() averages that block over white.
 */
#include "host/desktop/AvatarPicture.h"

#include <algorithm>
#include <array>

#include "core/Core.h"
#include "engine/draw/ImageFile.h"

namespace cardhall {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

/// The mean of a square of pixels, laid on white.
Pixel meanOf(const Bitmap& picture, int left, int top, int side) {
    std::array<int, 4> sum{};
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const std::size_t at = 4 * (static_cast<std::size_t>(y) * picture.width + x);
            for (std::size_t channel = 0; channel < sum.size(); ++channel)
                sum[channel] += picture.pixels[at + channel];
        }
    }
    // The colours are taken as already multiplied by alpha, so white fills what alpha leaves: one
    // black pixel of alpha 128 gives 255 + (0 - 128) = 127.
    const auto onWhite = [&](int color) {
        return static_cast<std::uint8_t>(255 + (color - sum[3]) / (side * side));
    };
    return {onWhite(sum[0]), onWhite(sum[1]), onWhite(sum[2]), 255};
}

Bitmap middleSquareOf(const Bitmap& picture) {
    const int side = std::min(picture.width, picture.height);
    const int left = (picture.width - side) / 2, top = (picture.height - side) / 2;
    // At least 1, so a small picture repeats its pixels: with a side of 100, avatar column 255
    // reads source column 255 * 100 / 256 = 99.
    const int cell = std::max(side / kAvatarPixels, 1);

    Bitmap avatar{kAvatarPixels, kAvatarPixels};
    for (int y = 0; y < kAvatarPixels; ++y) {
        for (int x = 0; x < kAvatarPixels; ++x) {
            const Pixel pixel =
                meanOf(picture, left + x * side / kAvatarPixels, top + y * side / kAvatarPixels, cell);
            avatar.pixels.insert(avatar.pixels.end(), pixel.begin(), pixel.end());
        }
    }
    return avatar;
}

}  // namespace

bool saveAsAvatar(const std::filesystem::path& picture, const std::filesystem::path& avatar) {
    const auto decoded = decodeImage(picture);
    if (!decoded || decoded->pixels.empty()) return false;
    // The draft lies beside the avatar, so the rename replaces the old file in one step and a
    // failed save leaves it as it was.
    const std::filesystem::path draft = avatar.string() + ".new";
    if (!savePng(middleSquareOf(*decoded), draft)) return false;
    std::error_code error;
    std::filesystem::rename(draft, avatar, error);
    return !error;
}

}  // namespace cardhall
