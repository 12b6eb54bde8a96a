/*
 * Loads pictures through SDL_image and refuses those without a sensible size. A file passes
 * through load() to decodeImage(), which hands out premultiplied RGBA pixels, while isPicture()
 * remembers the verdict of decodes() for as long as the file's state stays the same.
 * measureImage() tries the PNG header before it decodes.
 */
#include "engine/draw/ImageFile.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "engine/base/Handle.h"
#include "engine/base/Singleton.h"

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
        // PNG stores numbers with the high byte first: 00 00 01 40 is 320. The cast keeps a byte
        // above 7F from being sign-extended over the others.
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

/// What isPicture() found of each file, and the file as it was then.
struct PictureChecks : Singleton<PictureChecks> {
    struct Check {
        ino_t inode = 0;  ///< a replacing write makes a new one
        off_t size = 0;
        timespec written{};
        bool isPicture = false;

        // Seconds alone would miss a rewrite of equal length within the same second.
        bool isSameFile(const Check& other) const {
            return inode == other.inode && size == other.size && written.tv_sec == other.written.tv_sec &&
                   written.tv_nsec == other.written.tv_nsec;
        }
    };
    std::map<std::filesystem::path, Check> files;
};

/// The file as it is now; nothing when it is not a plain file.
std::optional<PictureChecks::Check> stateOf(const std::filesystem::path& file) {
    struct stat about {};
    if (stat(file.c_str(), &about) != 0 || !S_ISREG(about.st_mode)) return std::nullopt;
    return PictureChecks::Check{.inode = about.st_ino, .size = about.st_size, .written = about.st_mtim};
}

}  // namespace

bool bytesDecode(std::string_view bytes) {
    const SurfacePtr loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    return loaded && isSensible({loaded->w, loaded->h});
}

bool isPicture(const std::filesystem::path& file) {
    // Taken before decoding: if the file changes meanwhile, the stored state no longer matches and
    // the next call decodes again.
    std::optional<PictureChecks::Check> now = stateOf(file);
    auto& files = PictureChecks::getInstance().files;
    if (!now) {
        files.erase(file);
        return false;
    }
    const auto known = files.find(file);
    if (known != files.end() && known->second.isSameFile(*now)) return known->second.isPicture;
    now->isPicture = decodes(file);
    files.insert_or_assign(file, *now);
    return now->isPicture;
}

// Call it after the write has finished, since it stores the file's state at that moment; a later
// write makes isPicture() decode again.
void knowPicture(const std::filesystem::path& file) {
    std::optional<PictureChecks::Check> now = stateOf(file);
    if (!now) return;
    now->isPicture = true;
    PictureChecks::getInstance().files.insert_or_assign(file, *now);
}

std::optional<Size> measureImage(const std::filesystem::path& file) {
    // A PNG with an unfit size ends the search without decoding. One with a fit size is not
    // decoded either, so damage further in comes to light in decodeImage().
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

    // Rows are packed, without the padding that the surface's pitch may include. Half-transparent
    // red (255, 0, 0, 128) becomes (128, 0, 0, 128), the form that the renderer's blending
    // expects.
    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t{4} * rgba->w * rgba->h)};
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         4 * rgba->w);  // only alpha's place matters
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels without owning them. They are written as they are,
    // so premultiplied pixels stay premultiplied in the file.
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
