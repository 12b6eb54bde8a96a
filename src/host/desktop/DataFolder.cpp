#include "host/desktop/DataFolder.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>

namespace cardhall {

namespace fs = std::filesystem;

std::string DataFolder::claim(const fs::path& folder) {
    std::error_code error;
    path_ = fs::absolute(folder, error);
    if (!error && fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
    if (error) return fmt::format("cannot use the data folder {}: {}", folder.string(), error.message());

    const fs::path lock = path_ / "lock";
    std::FILE* opened = std::fopen(lock.c_str(), "ae");  // "e": a browser we start must not inherit it
    const bool locked = opened && flock(fileno(opened), LOCK_EX | LOCK_NB) == 0;
    const int failure = errno;
    lock_.reset(opened);
    if (locked) return {};
    if (failure == EWOULDBLOCK) {
        return fmt::format("another game is already running on {}; give this one its own --data",
                           folder.string());
    }
    const std::string why = failure == EISDIR ? "it is a folder" : std::generic_category().message(failure);
    return fmt::format("cannot lock the data folder with its file {} ({}): move that away, and start again",
                       lock.string(), why);
}

}  // namespace cardhall
