/// Reading and replacing whole files, and finding those of the asset package.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/Singleton.h"

namespace engine {

/// A whole file as reading found it. Only a file that is not there is missing: one that is there and cannot
/// be read (a folder in its place, no permission, an I/O error) is unreadable, and must not be taken for
/// none.
struct FileRead {
    enum class Outcome { Read, Missing, Unreadable };

    Outcome outcome = Outcome::Missing;
    std::string content;      ///< when read
    std::error_code problem;  ///< why it is unreadable

    bool isRead() const { return outcome == Outcome::Read; }
    bool isMissing() const { return outcome == Outcome::Missing; }
    bool isUnreadable() const { return outcome == Outcome::Unreadable; }
    /// The system's words for the problem; a folder in place of the file is called one.
    std::string why() const;
};

FileRead readStoredFile(const std::filesystem::path& file);

/// The file's bytes; nothing when it cannot be read, for whatever reason.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes beside the file and renames, so that a failure or a crash leaves the old content whole.
/// Only the user may read the new file. Its folder must exist.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view content);

/// Where the pictures and sounds are: the folder that holds MyRes/.
class Assets : public Singleton<Assets> {
public:
    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    /// The file of that name below the root; an absolute name stays as it is.
    std::filesystem::path path(std::string_view name) const { return root_ / name; }

private:
    std::filesystem::path root_;
};

inline Assets& assets() {
    return Assets::getInstance();
}

}  // namespace engine
