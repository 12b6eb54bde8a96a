#include "social/friends/ChatPacket.h"

#include "core/Host.h"
#include "core/JsonView.h"
#include "core/Utils.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr const char* kCannotSave =
    "聊天记录无法保存到本机（存储空间已满或没有写入权限），本次游戏中仍可查看";

/// The histories that could not be written, by own uid and friend, as they are shown until the end of the
/// run.
struct UnsavedChats : Singleton<UnsavedChats> {
    std::map<std::pair<int, int>, std::vector<ChatEntry>> histories;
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

}  // namespace

bool isSameLine(const ChatEntry& a, const ChatEntry& b) {
    return a.from.uid == b.from.uid && a.to.uid == b.to.uid && a.ts == b.ts && a.msg == b.msg;
}

std::vector<ChatEntry> ChatPacket::getChat() const {
    const auto& unsaved = UnsavedChats::getInstance().histories;
    if (const auto kept = unsaved.find({uid_, peer_}); kept != unsaved.end()) return kept->second;
    const FileRead read = Utils::readChatFile(uid_, peer_);
    if (read.isUnreadable())
        logWarning("ChatPacket: the chat with [{}] cannot be read: {}", peer_, read.why());
    const Json::Value file = parseJson(read.content).value_or(Json::Value());
    std::vector<ChatEntry> entries;
    for (const JsonView entry : JsonView(file)["data"]) {
        entries.push_back(
            {readParty(entry, "f"), readParty(entry, "t"), entry["ts"].asInt(), entry["msg"].asString()});
    }
    return entries;
}

int ChatPacket::lastTime() const {
    const std::vector<ChatEntry> entries = getChat();
    return entries.empty() || entries.size() > kLongestHistory ? 0 : entries.back().ts;
}

bool ChatPacket::putChat(const std::vector<ChatEntry>& entries) const {
    Json::Value file(Json::objectValue);
    for (const ChatEntry& entry : entries) {
        Json::Value& stored = file["data"].append(Json::objectValue);
        writeParty(stored, "f", entry.from);
        writeParty(stored, "t", entry.to);
        stored["ts"] = entry.ts;
        stored["msg"] = entry.msg;
    }
    UnsavedChats& unsaved = UnsavedChats::getInstance();
    if (!Utils::readChatFile(uid_, peer_).isUnreadable() &&
        Utils::putChatToFile(uid_, peer_, toStyledJson(file))) {
        unsaved.histories.erase({uid_, peer_});
        return true;
    }
    unsaved.histories.insert_or_assign({uid_, peer_}, entries);
    if (!std::exchange(unsaved.told, true)) host().showToast(kCannotSave, Host::kLongToast);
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
