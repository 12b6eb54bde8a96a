#include "social/friends/ChatPacket.h"

#include "core/JsonView.h"
#include "core/Utils.h"

namespace cardhall {
namespace {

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
    const Json::Value file = parseJson(Utils::getChatFromFile(uid_, peer_)).value_or(Json::Value());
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
    return Utils::putChatToFile(uid_, peer_, toStyledJson(file));
}

bool ChatPacket::addChat(ChatEntry entry) const {
    std::vector<ChatEntry> entries = getChat();
    entries.push_back(std::move(entry));
    return putChat(entries);
}

}  // namespace cardhall
