#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

struct Descriptor {
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

bool reportFailure(const std::filesystem::path& file) {
    logWarning("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
    return false;
}

}  // namespace

std::string FileRead::why() const {
    return problem == std::errc::is_a_directory ? "it is a folder" : problem.message();
}

FileRead readStoredFile(const std::filesystem::path& file) {
    const auto unreadable = [](int error) {
        return FileRead{.outcome = FileRead::Outcome::Unreadable,
                        .problem = std::error_code(error, std::generic_category())};
    };
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    const int descriptor = opened.number;
    if (descriptor < 0) return errno == ENOENT ? FileRead() : unreadable(errno);

    struct stat about {};
    if (fstat(descriptor, &about) != 0) return unreadable(errno);
    if (S_ISDIR(about.st_mode)) return unreadable(EISDIR);
    FileRead read{.outcome = FileRead::Outcome::Read};
    std::array<char, 16384> piece;
    for (;;) {
        const ssize_t got = ::read(descriptor, piece.data(), piece.size());
        if (got == 0) return read;
        if (got < 0 && errno != EINTR) return unreadable(errno);
        if (got > 0) read.content.append(piece.data(), static_cast<std::size_t>(got));
    }
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    FileRead read = readStoredFile(file);
    if (!read.isRead()) return std::nullopt;
    return std::move(read.content);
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
