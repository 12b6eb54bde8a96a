#include <cerrno>

#include "core/Host.h"
#include "core/Utils.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace cardhall::Utils {
namespace {

/// Empty, and so neither readable nor writable, when the host has no directory for the game.
std::filesystem::path chatFolder(int uid) {
    const std::filesystem::path game = getPathOfGame();
    return game.empty() ? game : game / "chats" / std::to_string(uid);
}

std::filesystem::path chatFile(const std::filesystem::path& folder, int peer) {
    return folder / fmt::format("{}.json", peer);
}

}  // namespace

std::string getPathOfGame() {
    return host().getGamePath();
}

bool makeMultiDir(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) logWarning("Cannot make the folder [{}]: {}", path.string(), error.message());
    return !error;
}

bool putStrToFile(const std::filesystem::path& file, std::string_view text) {
    return replaceFile(file, text);
}

std::string getStrFromFile(const std::filesystem::path& file) {
    return readFile(file).value_or("");
}

void removeDrafts(std::filesystem::file_time_type since) {
    const std::filesystem::path game = getPathOfGame();
    if (game.empty()) return;
    engine::removeDrafts(game, since);
    std::error_code error;
    for (const auto& account : std::filesystem::directory_iterator(game / "chats", error)) {
        if (account.is_directory(error)) engine::removeDrafts(account.path(), since);
    }
    const std::filesystem::path avatars = std::filesystem::path(host().getAvatarPath(0)).parent_path();
    if (!avatars.empty() && avatars != game) engine::removeDrafts(avatars, since);
}

bool preMkdirOfChat(int uid) {
    return makeMultiDir(chatFolder(uid));
}

bool putChatToFile(int uid, int peer, std::string_view text) {
    const auto folder = chatFolder(uid);
    return !folder.empty() && putStrToFile(chatFile(folder, peer), text);
}

std::string getChatFromFile(int uid, int peer) {
    return readChatFile(uid, peer).content;
}

FileRead readChatFile(int uid, int peer) {
    const auto folder = chatFolder(uid);
    return folder.empty() ? FileRead() : readStoredFile(chatFile(folder, peer));
}

std::filesystem::path chatFilePath(int uid, int peer) {
    const auto folder = chatFolder(uid);
    return folder.empty() ? folder : chatFile(folder, peer);
}

namespace {

/// What a fault in the path means for either way.
std::optional<FileTrouble> pathTrouble(std::error_code problem) {
    if (problem == std::errc::is_a_directory)
        return FileTrouble{"这里是一个文件夹，不是文件", "请把这个文件夹移走"};
    if (problem == std::errc::not_a_directory)
        return FileTrouble{"它所在的文件夹的位置上是一个文件", "请把那个文件移走"};
    if (problem == StoredFileError::NotAFile || problem == std::errc::no_such_device_or_address)
        return FileTrouble{"这里不是普通文件，而是管道、设备或套接字", "请把它移走"};
    if (problem == std::errc::too_many_symbolic_link_levels)
        return FileTrouble{"这里的链接绕成了一个圈", "请把这个链接移走"};
    return std::nullopt;
}

}  // namespace

FileTrouble readTrouble(std::error_code problem) {
    if (auto trouble = pathTrouble(problem)) return *trouble;
    if (problem == StoredFileError::TooLarge) return {"它大得异常，不是游戏写下的文件", "请把它移走"};
    if (problem == std::errc::permission_denied || problem == std::errc::operation_not_permitted)
        return {"没有读取它的权限", "请让玩游戏的用户可以读取它"};
    return {fmt::format("存储设备读取出错（错误码 {}）", problem.value()), "请检查存储设备"};
}

FileTrouble writeTrouble(std::error_code problem) {
    if (auto trouble = pathTrouble(problem)) return *trouble;
    const int error = problem.category() == std::generic_category() ? problem.value() : 0;
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) return {"存储空间已满", "请清理出一些存储空间"};
    if (error == EROFS) return {"存储设备是只读的", "请让存储设备可以写入"};
    if (error == EACCES || error == EPERM) return {"没有写入权限", "请让玩游戏的用户可以写入它所在的文件夹"};
    if (error == ENOENT) return {"它所在的文件夹不见了", "请重新启动游戏"};
    return {fmt::format("存储设备写入出错（错误码 {}）", problem.value()), "请检查存储设备"};
}

}  // namespace cardhall::Utils
