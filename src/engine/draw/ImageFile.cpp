#include "engine/draw/ImageFile.h"

#include <SDL_image.h>

#include <fstream>

#include "engine/base/Handle.h"

namespace engine {
namespace {

using SurfacePtr = Handle<SDL_Surface, SDL_FreeSurface>;

/// Downloaded pictures come from strangers, and a small file can announce a huge picture.
constexpr std::uint32_t kLongestSide = 8192;

std::optional<Size> sizeInPngHeader(const std::filesystem::path& file) {
    std::string header(24, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
    if (!header.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
    const auto numberAt = [&](std::size_t offset) {
        std::uint32_t number = 0;
        for (const char byte : header.substr(offset, 4))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    };
    return Size(numberAt(16), numberAt(20));
}

bool isSensible(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= kLongestSide && size.height <= kLongestSide;
}

SurfacePtr load(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
    if (!loaded || !isSensible({loaded->w, loaded->h})) return nullptr;
    return loaded;
}

}  // namespace

std::optional<Size> measureImage(const std::filesystem::path& file) {
    if (const auto size = sizeInPngHeader(file)) return isSensible(*size) ? size : std::nullopt;
    if (const auto bitmap = decodeImage(file)) return Size(bitmap->width, bitmap->height);
    return std::nullopt;
}

bool decodes(const std::filesystem::path& file) {
    return load(file) != nullptr;
}

std::optional<Bitmap> decodeImage(const std::filesystem::path& file) {
    const SurfacePtr loaded = load(file);
    if (!loaded) return std::nullopt;
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t{4} * rgba->w * rgba->h)};
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         4 * rgba->w);  // only alpha's place matters
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
