/*
 * Prepares the data folder and takes an exclusive lock on a file in it, so that a second game is
 * turned away instead of sharing the folder. The lock belongs to the open file that lock_ holds,
 * so it ends when that file is closed.
 */
#include "host/desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "core/Utils.h"

namespace cardhall {

namespace fs = std::filesystem;

std::string DataFolder::claim(const fs::path& folder) {
    std::error_code error;
    path_ = fs::absolute(folder, error);
    // create_directories() is true only when it made the folder, so one that was there before
    // keeps its permissions.
    if (!error && fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
    if (error) {
        const Utils::FileTrouble trouble = Utils::writeTrouble(error);
        return fmt::format("无法使用数据文件夹 {}：{}。{}，然后重新启动游戏。", folder.string(),
                           trouble.wrong, trouble.helps);
    }

    // Without O_NONBLOCK a pipe in the lock's place would keep the start waiting; "e" of fopen: a browser
    // that we start must not inherit it.
    const fs::path lock = path_ / "lock";
    const int descriptor = open(lock.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0600);
    std::FILE* opened = descriptor >= 0 ? fdopen(descriptor, "a") : nullptr;
    if (descriptor >= 0 && !opened) close(descriptor);
    const bool locked = opened && flock(fileno(opened), LOCK_EX | LOCK_NB) == 0;
    // Kept before lock_.reset(), because closing a file held from before could change errno.
    const int failure = errno;
    lock_.reset(opened);
    if (locked) return {};
    if (failure == EWOULDBLOCK) {
        return fmt::format("另一个游戏正在使用数据文件夹 {}。请先关闭那个游戏，然后重新启动。",
                           folder.string());
    }
    const Utils::FileTrouble trouble = Utils::writeTrouble({failure, std::generic_category()});
    return fmt::format("无法锁定数据文件夹 {}，它的锁文件 {}：{}。{}，然后重新启动游戏。", folder.string(),
                       lock.string(), trouble.wrong, trouble.helps);
}

}  // namespace cardhall
