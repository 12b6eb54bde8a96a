#include "engine/base/Files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return fdatasync(descriptor) == 0;
}

bool reportFailure(const std::filesystem::path& file) {
    logWarning("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
    return false;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string content;
    std::array<char, 16384> piece;
    while (stream) {
        stream.read(piece.data(), piece.size());
        content.append(piece.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (!stream.eof()) return std::nullopt;
    return content;
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return reportFailure(file);

    const bool written = writeAll(descriptor, content);
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    reportFailure(file);
    unlink(draft.c_str());
    return false;
}

}  // namespace engine
