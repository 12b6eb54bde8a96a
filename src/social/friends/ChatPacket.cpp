#include "social/friends/ChatPacket.h"

#include <algorithm>

#include "core/Host.h"
#include "core/JsonView.h"
#include "core/Utils.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

/// The histories that could not be written, by own uid and friend, as they are shown until the end of the
/// run: each with the lines that the file held when it was last to be written, which it then had in it.
/// Lines that the file holds beyond those are the game's too, and are kept with them.
struct Unsaved {
    std::vector<ChatEntry> entries;
    std::vector<ChatEntry> seen;
};

struct UnsavedChats : Singleton<UnsavedChats> {
    std::map<std::pair<int, int>, Unsaved> histories;
    bool told = false;
};

Friend readParty(JsonView entry, const std::string& prefix) {
    return {entry[prefix + "uid"].asInt(), entry[prefix + "sex"].asInt(), entry[prefix + "name"].asString()};
}

void writeParty(Json::Value& entry, const std::string& prefix, const Friend& party) {
    entry[prefix + "uid"] = party.uid;
    entry[prefix + "sex"] = party.sex;
    entry[prefix + "name"] = party.name;
}

/// The history as the file holds it.
struct StoredHistory {
    FileRead read;
    std::vector<ChatEntry> entries;
    /// There, and not a history.
    bool isDamaged = false;
};

StoredHistory readHistory(int uid, int peer) {
    StoredHistory history{.read = Utils::readChatFile(uid, peer)};
    if (history.read.isUnreadable()) {
        logWarning("ChatPacket: the chat with [{}] cannot be read: {}", peer, history.read.why());
        return history;
    }
    if (!history.read.isRead()) return history;
    const Json::Value file = parseJson(history.read.content).value_or(Json::Value(Json::arrayValue));
    history.isDamaged = !file.isObject() && !file.isNull();
    for (const JsonView entry : JsonView(file)["data"]) {
        history.entries.push_back(
            {readParty(entry, "f"), readParty(entry, "t"), entry["ts"].asInt(), entry["msg"].asString()});
    }
    return history;
}

/// The lines of `all` that are not among `known`, each of which stands for one of them, in order.
std::vector<ChatEntry> beyond(const std::vector<ChatEntry>& all, std::vector<ChatEntry> known) {
    std::vector<ChatEntry> more;
    for (const ChatEntry& entry : all) {
        const auto same =
            std::ranges::find_if(known, [&](const ChatEntry& k) { return isSameLine(k, entry); });
        if (same == known.end()) {
            more.push_back(entry);
        } else {
            known.erase(same);
        }
    }
    return more;
}

std::string serialised(const std::vector<ChatEntry>& entries) {
    Json::Value file(Json::objectValue);
    for (const ChatEntry& entry : entries) {
        Json::Value& stored = file["data"].append(Json::objectValue);
        writeParty(stored, "f", entry.from);
        writeParty(stored, "t", entry.to);
        stored["ts"] = entry.ts;
        stored["msg"] = entry.msg;
    }
    return toStyledJson(file);
}

/// Why the history could not be written; nothing when it is. A file that cannot be read is not written
/// over, and a damaged one is first kept aside.
std::error_code write(int uid, int peer, const StoredHistory& stored, const std::vector<ChatEntry>& entries) {
    const std::filesystem::path file = Utils::chatFilePath(uid, peer);
    if (file.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (stored.read.isUnreadable()) return stored.read.problem;
    if (stored.isDamaged && !keepDamagedFile(file)) return std::make_error_code(std::errc::io_error);
    return writeWholeFile(file, serialised(entries));
}

void tellOnce(int uid, int peer, std::error_code problem, bool unreadable) {
    if (std::exchange(UnsavedChats::getInstance().told, true)) return;
    const Utils::FileTrouble trouble =
        unreadable ? Utils::readTrouble(problem) : Utils::writeTrouble(problem);
    host().showToast(fmt::format("聊天记录无法保存到本机：{} {}。{}；本次游戏中仍可查看。",
                                 Utils::chatFilePath(uid, peer).string(), trouble.wrong, trouble.helps),
                     Host::kLongToast);
}

}  // namespace

bool isSameLine(const ChatEntry& a, const ChatEntry& b) {
    return a.from.uid == b.from.uid && a.to.uid == b.to.uid && a.ts == b.ts && a.msg == b.msg;
}

std::vector<ChatEntry> ChatPacket::getChat() const {
    StoredHistory stored = readHistory(uid_, peer_);
    const auto& unsaved = UnsavedChats::getInstance().histories;
    const auto kept = unsaved.find({uid_, peer_});
    if (kept == unsaved.end()) return std::move(stored.entries);
    std::vector<ChatEntry> entries = beyond(stored.entries, kept->second.seen);
    entries.insert(entries.end(), kept->second.entries.begin(), kept->second.entries.end());
    return entries;
}

int ChatPacket::lastTime() const {
    const std::vector<ChatEntry> entries = getChat();
    return entries.empty() || entries.size() > kLongestHistory ? 0 : entries.back().ts;
}

bool ChatPacket::putChat(const std::vector<ChatEntry>& entries) const {
    const StoredHistory stored = readHistory(uid_, peer_);
    auto& unsaved = UnsavedChats::getInstance().histories;
    const std::error_code problem = write(uid_, peer_, stored, entries);
    if (!problem) {
        unsaved.erase({uid_, peer_});
        return true;
    }
    unsaved.insert_or_assign({uid_, peer_},
                             Unsaved{entries, stored.isDamaged ? std::vector<ChatEntry>() : stored.entries});
    tellOnce(uid_, peer_, problem, stored.read.isUnreadable());
    return false;
}

bool ChatPacket::isSaved() const {
    return !UnsavedChats::getInstance().histories.contains({uid_, peer_});
}

bool ChatPacket::addChat(ChatEntry entry) const {
    std::vector<ChatEntry> entries = getChat();
    entries.push_back(std::move(entry));
    return putChat(entries);
}

}  // namespace cardhall
