/// Reading and replacing whole files, and finding those of the asset package.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/Singleton.h"

namespace engine {

/// Why a stored file is not taken, beside the system's errors.
enum class StoredFileError {
    NotAFile = 1,  ///< a pipe, a device or a socket in the file's place
    TooLarge,      ///< far larger than any file that the game writes
};

const std::error_category& storedFileCategory();
inline std::error_code make_error_code(StoredFileError error) {
    return {static_cast<int>(error), storedFileCategory()};
}

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::StoredFileError> : std::true_type {};

namespace engine {

/// A whole file as reading found it. Only a file that is not there is missing: one that is there and cannot
/// be read (a folder, a pipe or a device in its place, no permission, an I/O error, a size that no stored
/// file has) is unreadable, and must not be taken for none.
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

/// Never waits for a writer, nor reads more than kLargestStoredFile.
FileRead readStoredFile(const std::filesystem::path& file);
constexpr std::size_t kLargestStoredFile = 16 << 20;

/// The file's bytes; nothing when it cannot be read, for whatever reason.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes beside the file and renames, so that a failure or a crash leaves the old content whole.
/// Only the user may read the new file. Its folder must exist.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view content);
/// The same, telling why it failed: nothing when it is written.
[[nodiscard]] std::error_code writeWholeFile(const std::filesystem::path& file, std::string_view content);

/// Moves a damaged file that is about to be replaced aside, beside it, to a name that says so and when:
/// "settings.damaged-20260101-093000". Gives that path, or nothing when it could not be moved, and then
/// the file is where it was.
std::optional<std::filesystem::path> keepDamagedFile(const std::filesystem::path& file);
/// The name under which a damaged file of this name is kept now; the nth copy within one second gets a
/// number.
std::string damagedName(std::string_view name, int copy);

/// Removes the drafts that a game ended during a write left in the folder ("chat.json.Ab12Cd"), if they
/// are older than `since`: no other game uses the folder by then.
void removeDrafts(const std::filesystem::path& folder, std::filesystem::file_time_type since);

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
