/*
 * Keeps the game's texts directly in one folder and its avatars in a subfolder. Each text call
 * checks the name first and then leaves the work to the file helpers, while avatar paths are built
 * from the player's number alone.
 */
#include "core/LocalHost.h"

#include <fmt/format.h>

#include "core/Utils.h"
#include "engine/draw/ImageFile.h"

namespace cardhall {
namespace {

constexpr const char* kAvatarFolder = "avatars";

// A leading slash would make folder_ / name drop folder_, and an empty name would mean the folder
// itself.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos;
}

}  // namespace

LocalHost::LocalHost(std::filesystem::path folder) : folder_(std::move(folder)) {
    Utils::makeMultiDir(folder_ / kAvatarFolder);
}

void LocalHost::putStringToFile(std::string_view name, std::string_view text) {
    [[maybe_unused]] const std::error_code problem = writeStringToFile(name, text);
}

std::error_code LocalHost::writeStringToFile(std::string_view name, std::string_view text) {
    if (!isPlainName(name)) return std::make_error_code(std::errc::invalid_argument);
    return writeWholeFile(folder_ / name, text);
}

FileRead LocalHost::readStringFromFile(std::string_view name) {
    // A refused name reads like a text that was not stored.
    return isPlainName(name) ? readStoredFile(folder_ / name) : FileRead();
}

// The text is not needed, as the file itself is moved. Only the file name is returned, which the
// other calls accept again as a name.
std::optional<std::string> LocalHost::keepDamaged(std::string_view name, std::string_view) {
    if (!isPlainName(name)) return std::nullopt;
    const auto aside = keepDamagedFile(folder_ / name);
    if (!aside) return std::nullopt;
    return aside->filename().string();
}

std::string LocalHost::getAvatarFile(int uid) {
    // One picked on this device, else one downloaded. A file that does not decode is none, so that the
    // default picture is drawn and the avatar is downloaded again.
    for (const char* extension : {".png", ".mypng"}) {
        // For player 7 this tries 7.png, then 7.mypng.
        const auto file = std::filesystem::path(getAvatarPath(uid)).replace_extension(extension);
        if (isPicture(file)) return file;
    }
    return std::string(kNoFile);
}

std::string LocalHost::getAvatarShortPath(int uid) {
    return fmt::format("{}/{}.png", kAvatarFolder, uid);
}

}  // namespace cardhall
