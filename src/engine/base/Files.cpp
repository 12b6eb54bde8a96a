#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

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

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code reportFailure(const std::filesystem::path& file, std::error_code problem) {
    logWarning("Cannot write {}: {}", file.string(), problem.message());
    return problem;
}

class StoredFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "stored file"; }
    std::string message(int error) const override {
        switch (static_cast<StoredFileError>(error)) {
        case StoredFileError::NotAFile: return "it is not a plain file";
        case StoredFileError::TooLarge: return "it is far too large";
        }
        return "unknown";
    }
};

/// The mkstemp() ending of a draft: a dot and six letters or digits.
bool isDraftName(const std::string& name) {
    constexpr std::size_t kEnding = 7;
    if (name.size() <= kEnding || name[name.size() - kEnding] != '.') return false;
    const auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) != 0; };
    return std::all_of(name.end() - kEnding + 1, name.end(), isLetterOrDigit);
}

}  // namespace

const std::error_category& storedFileCategory() {
    static const StoredFileCategory category;
    return category;
}

std::string FileRead::why() const {
    return problem == std::errc::is_a_directory ? "it is a folder" : problem.message();
}

FileRead readStoredFile(const std::filesystem::path& file) {
    const auto unreadable = [](std::error_code problem) {
        return FileRead{.outcome = FileRead::Outcome::Unreadable, .problem = problem};
    };
    // Without O_NONBLOCK, a pipe in the file's place would keep the open waiting for a writer.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const int descriptor = opened.number;
    if (descriptor < 0) return errno == ENOENT ? FileRead() : unreadable(lastError());

    struct stat about {};
    if (fstat(descriptor, &about) != 0) return unreadable(lastError());
    if (S_ISDIR(about.st_mode)) return unreadable(std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(about.st_mode)) return unreadable(StoredFileError::NotAFile);
    if (static_cast<std::uintmax_t>(about.st_size) > kLargestStoredFile)
        return unreadable(StoredFileError::TooLarge);
    FileRead read{.outcome = FileRead::Outcome::Read};
    std::array<char, 16384> piece;
    for (;;) {
        const ssize_t got = ::read(descriptor, piece.data(), piece.size());
        if (got == 0) return read;
        if (got < 0 && errno != EINTR) return unreadable(lastError());
        if (got > 0) read.content.append(piece.data(), static_cast<std::size_t>(got));
        if (read.content.size() > kLargestStoredFile) return unreadable(StoredFileError::TooLarge);
    }
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    FileRead read = readStoredFile(file);
    if (!read.isRead()) return std::nullopt;
    return std::move(read.content);
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    return !writeWholeFile(file, content);
}

std::error_code writeWholeFile(const std::filesystem::path& file, std::string_view content) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return reportFailure(file, lastError());

    std::error_code problem;
    if (!writeAll(descriptor, content)) problem = lastError();
    if (close(descriptor) != 0 && !problem) problem = lastError();
    if (!problem && std::rename(draft.c_str(), file.c_str()) == 0) return {};
    if (!problem) problem = lastError();
    unlink(draft.c_str());
    return reportFailure(file, problem);
}

std::string damagedName(std::string_view name, int copy) {
    const std::time_t now = wallClock().seconds();
    std::tm local{};
    localtime_r(&now, &local);
    const std::string stem = fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", name, local);
    return copy <= 1 ? stem : fmt::format("{}-{}", stem, copy);
}

std::optional<std::filesystem::path> keepDamagedFile(const std::filesystem::path& file) {
    constexpr int kMostCopiesASecond = 100;  // past this many something else is wrong
    for (int copy = 1; copy <= kMostCopiesASecond; ++copy) {
        std::filesystem::path aside = file;
        aside.replace_filename(damagedName(file.filename().string(), copy));
        std::error_code error;
        if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found)
            continue;
        if (std::rename(file.c_str(), aside.c_str()) != 0) break;
        logWarning("The damaged {} is kept as {}", file.string(), aside.string());
        return aside;
    }
    logError("The damaged {} cannot be kept aside: {}", file.string(), lastError().message());
    return std::nullopt;
}

void removeDrafts(const std::filesystem::path& folder, std::filesystem::file_time_type since) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!isDraftName(entry.path().filename().string()) || !entry.is_regular_file(error)) continue;
        if (entry.last_write_time(error) >= since || error) continue;
        if (std::filesystem::remove(entry.path(), error))
            logInfo("Removed the draft {}, which a game ended during a write left", entry.path().string());
    }
}

}  // namespace engine
