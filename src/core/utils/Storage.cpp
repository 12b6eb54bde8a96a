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

}  // namespace cardhall::Utils
