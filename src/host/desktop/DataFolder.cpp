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
    if (!error) {
        lock_.reset(
            std::fopen((path_ / "lock").c_str(), "ae"));  // "e": a browser we start must not inherit it
        if (lock_ && flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) == 0) return {};
        error.assign(errno, std::generic_category());
    }
    if (error == std::errc::operation_would_block) {
        return fmt::format("another game is already running on {}; give this one its own --data",
                           folder.string());
    }
    return fmt::format("cannot use the data folder {}: {}", folder.string(), error.message());
}

}  // namespace cardhall
