/*
 * Turns names into frames: a name with a slash becomes a whole file through textureOf(), and a
 * bare one is looked up among the frames that loadSheet() and addFrame() entered before. A texture
 * is made with a size and a function that decodes the file when the renderer uploads it. forget()
 * and trim() work on the cached files, whose textures the frames share.
 */
#include "engine/draw/Pictures.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/draw/ImageFile.h"

namespace engine {
namespace {

Bitmap placeholderPixels() {
    return {1, 1, {160, 0, 160, 160}};
}

std::shared_ptr<Texture> placeholder() {
    // The single pixel fills the whole 64 by 64, as texture coordinates are fractions of the
    // texture.
    return std::make_shared<Texture>(Size(64, 64), placeholderPixels);
}

Bitmap decodeOrPlaceholder(const std::filesystem::path& file) {
    if (auto bitmap = decodeImage(file)) return std::move(*bitmap);
    logError("Pictures: [{}] does not decode", file.string());
    return placeholderPixels();
}

// The offset is from centre to centre: with a size of 100 by 80, an area of 80 by 60 and an offset
// of (3, -2), the inset is (13, 8). Without a sourceSize the area counts as untrimmed.
Frame frameInSheet(const Plist& entry, std::shared_ptr<Texture> texture) {
    const auto area = entry["frame"].numbers(4);
    const auto offset = entry["offset"].numbers(2);
    const auto source = entry["sourceSize"].numbers(2);
    const Size size = source[0] > 0 ? Size(source[0], source[1]) : Size(area[2], area[3]);
    return {.name = entry.key,
            .texture = std::move(texture),
            .area = {area[0], area[1], area[2], area[3]},
            .rotated = entry["rotated"].text == "true",
            .size = size,
            .inset = {(size.width - area[2]) / 2 + offset[0], (size.height - area[3]) / 2 + offset[1]}};
}

}  // namespace

Frame Pictures::find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return Frame::whole(textureOf(name), std::string(name));
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    reportMissing(name);
    return Frame::whole(placeholder(), std::string(name));
}

std::shared_ptr<Texture> Pictures::textureOf(std::string_view file) {
    if (const auto found = files_.find(file); found != files_.end()) return found->second;
    const std::filesystem::path path = assets().path(file);
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        reportMissing(file);
        // Not cached, so a file that arrives later is found by the next call. One that is there
        // but cannot be measured is cached as a placeholder until forget().
        return placeholder();
    }
    const std::optional<Size> size = measureImage(path);
    if (!size) logError("Pictures: [{}] does not decode", path.string());
    return files_[std::string(file)] =
               size ? std::make_shared<Texture>(*size, [path] { return decodeOrPlaceholder(path); })
                    : placeholder();
}

void Pictures::loadSheet(std::string_view plist) {
    // Entered before reading, so a sheet that fails is not tried again.
    if (!sheets_.emplace(plist).second) return;
    const auto texture = textureOf(std::filesystem::path(plist).replace_extension(".png").string());
    const Plist sheet = Plist::read(assets().path(plist));
    // The first sheet to bring a name keeps it, whereas addFrame() replaces an existing frame.
    for (const Plist& entry : sheet["frames"].members)
        frames_.try_emplace(entry.key, frameInSheet(entry, texture));
}

void Pictures::addFrame(std::string name, std::string_view file) {
    frames_[name] = Frame::whole(textureOf(file), name);
}

void Pictures::forget(std::string_view file) {
    // Frames made earlier hold the old texture and go on showing it.
    if (const auto found = files_.find(file); found != files_.end()) files_.erase(found);
}

void Pictures::trim(std::size_t budgetBytes) {
    std::vector<Texture*> textures;
    textures.reserve(files_.size());
    for (const auto& [file, texture] : files_) textures.push_back(texture.get());
    std::ranges::sort(textures, std::greater(), &Texture::lastDrawnFrame);

    std::size_t bytes = 0;
    for (Texture* texture : textures) {
        // A released texture still counts, so everything after it goes too: with a budget of 10
        // and sizes 6, 5 and 2, only the 6 stays.
        bytes += texture->residentBytes();
        if (bytes > budgetBytes) texture->release();
    }
}

void Pictures::reportMissing(std::string_view name) {
    if (missing_.emplace(name).second) logError("Pictures: [{}] is missing", name);
}

}  // namespace engine
