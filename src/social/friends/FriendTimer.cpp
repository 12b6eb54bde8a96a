#include "social/friends/FriendTimer.h"

#include <algorithm>

#include "core/Host.h"
#include "social/friends/BuzzFriend.h"
#include "social/friends/BuzzFriendChat.h"
#include "social/friends/BuzzFriendList.h"
#include "social/friends/ChatPacket.h"
#include "social/friends/FriendProtocol.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

Friend myself() {
    return {model().uid, model().sex, model().name};
}

Friend addresseeOf(JsonView message) {
    return {message["dstuid"].asInt(), message["tsex"].asInt(), message["tname"].asString()};
}

JPacket packetAbout(FriendCmd command, int peer) {
    return JPacket(command).set("uid", model().uid).set("dstuid", peer);
}

JPacket packetAbout(FriendCmd command, const Friend& peer) {
    return packetAbout(command, peer.uid).set("tsex", peer.sex).set("tname", peer.name);
}

auto isIn(const std::vector<ChatEntry>& entries) {
    return [&entries](const ChatEntry& line) {
        return std::ranges::any_of(entries, [&](const ChatEntry& entry) { return isSameLine(entry, line); });
    };
}

void refreshChatWith(int peer) {
    auto* chat = BuzzFriend::shown<BuzzFriendChat>();
    if (chat && peer == model().m_iSelectFriendUid) chat->refresh();
}

}  // namespace

void FriendTimer::say(const Friend& to, std::string text) {
    Utils::filterForbiddenWord(text);
    send(packetAbout(FriendCmd::CLIENT_CHAT_REQ, to).set("msg", text));
}

void FriendTimer::askToClear(int peer) {
    send(packetAbout(FriendCmd::CLIENT_CLEAR_CHAT_REQ, peer));
}

void FriendTimer::askForRecords(const Friend& peer) {
    const ChatPacket history(model().uid, peer.uid);
    const std::vector<ChatEntry> entries = history.getChat();
    syncMarks_[peer.uid] = {entries.size(), entries.empty() ? ChatEntry() : entries.back()};
    send(packetAbout(FriendCmd::CLIENT_CHAT_RECORED_REQ, peer)
             .set("last_time", history.lastTime())
             .set("fsex", model().sex.get())
             .set("fname", model().name.get()));
}

void FriendTimer::acknowledge(int peer, int time) {
    send(packetAbout(FriendCmd::CLIENT_CHAT_ACK_REQ, peer).set("time", time));
}

void FriendTimer::handler_cmd(JsonView message) {
    switch (commandOf<FriendCmd>(message)) {
    case FriendCmd::SERVER_CHAT_SUCC_UC: return handler_server_chat_succ_uc(message);
    case FriendCmd::SERVER_CHAT_COME_UC: return handler_server_chat_come_uc(message);
    case FriendCmd::SERVER_CLEAR_CHAT_SUCC_UC: return handler_server_clear_chat_succ_uc(message);
    case FriendCmd::SERVER_FRIEND_STATE_SUCC_UC: return handler_server_friend_state_succ_uc(message);
    case FriendCmd::SERVER_CHAT_RECORED_SUCC_UC: return handler_server_chat_recored_succ_uc(message);
    case FriendCmd::SERVER_CHAT_ERR_UC:
    case FriendCmd::SERVER_CLEAR_CHAT_ERR_UC:
    case FriendCmd::SERVER_FRIEND_STATE_ERR_UC:
    case FriendCmd::SERVER_CHAT_RECORED_ERR_UC:
        return logInfo("FriendTimer: refused[{}]", message["cmd"].asInt());
    default: return;
    }
}

void FriendTimer::handler_server_chat_succ_uc(JsonView message) {
    const Friend peer = addresseeOf(message);
    ChatPacket(model().uid, peer.uid)
        .addChat({myself(), peer, message["time"].asInt(), message["msg"].asString()});
    refreshChatWith(peer.uid);
}

void FriendTimer::handler_server_chat_come_uc(JsonView message) {
    const Friend peer{message["uid"].asInt(), message["sex"].asInt(), message["name"].asString()};
    const int time = message["time"].asInt();
    const ChatEntry line{peer, myself(), time, message["msg"].asString()};
    const ChatPacket history(model().uid, peer.uid);
    std::vector<ChatEntry> entries = history.getChat();
    // A line stored just before a quit comes again, as its acknowledgement never left: it is not stored
    // twice. One that cannot be stored is shown all the same, and is not acknowledged, so that the server
    // sends it again at the next login.
    const bool isNew = !isIn(entries)(line);
    if (isNew) entries.push_back(line);
    const bool stored = isNew || !history.isSaved() ? history.putChat(entries) : true;
    if (isNew) refreshChatWith(peer.uid);
    if (stored) acknowledge(peer.uid, time);
}

void FriendTimer::handler_server_clear_chat_succ_uc(JsonView message) {
    const int peer = message["dstuid"].asInt();
    host().showToast(fmt::format("清除ID号为{}的聊天记录", peer), Host::kLongToast);
    ChatPacket(message["uid"].asInt(), peer).clearChat();
    refreshChatWith(peer);
}

void FriendTimer::handler_server_friend_state_succ_uc(JsonView message) {
    std::vector<FriendList_status>& states = model().friendStatus;
    states.clear();
    for (const JsonView state : message["status"]) {
        states.push_back({state["uid"].asInt(), state["status"].asInt()});
    }
    if (states.empty()) return;
    if (auto* chat = BuzzFriend::shown<BuzzFriendChat>()) chat->initBuzzFriendChatFriend();
    if (auto* list = BuzzFriend::shown<BuzzFriendList>()) list->initFriendList();
}

/// How many of the entries the history held when the sync was asked for; without a request, all of them.
std::size_t FriendTimer::linesAtRequest(int peer, const std::vector<ChatEntry>& entries) {
    const auto mark = syncMarks_.extract(peer);
    if (mark.empty()) return entries.size();
    const SyncMark& asked = mark.mapped();
    const bool emptiedSince = asked.count > entries.size() ||
                              (asked.count > 0 && !isSameLine(entries[asked.count - 1], asked.newest));
    return emptiedSince ? 0 : asked.count;
}

void FriendTimer::handler_server_chat_recored_succ_uc(JsonView message) {
    const Friend me{message["uid"].asInt(), message["fsex"].asInt(), message["fname"].asString()};
    const Friend peer = addresseeOf(message);
    const ChatPacket history(me.uid, peer.uid);
    std::vector<ChatEntry> entries = history.getChat();
    // A history that was long when the request went out asked for everything anew, and starts again from the
    // answer. What has arrived since is newer, the server need not send it again, and so it stays, after the
    // answer. A history that was not long asked only for what is newer than its last line, and is kept.
    const std::size_t asked = linesAtRequest(peer.uid, entries);
    const bool startsAnew = asked > ChatPacket::kLongestHistory;
    if (startsAnew) entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(asked));
    const auto isKept = isIn(entries);

    const JsonView lines = message["msg"];
    std::vector<ChatEntry> answer;
    for (const JsonView line : lines) {
        const bool own = line["uid"].asInt() == me.uid;
        ChatEntry entry{own ? me : peer, own ? peer : me, line["time"].asInt(), line["msg"].asString()};
        if (!isKept(entry)) answer.push_back(std::move(entry));
    }
    entries.insert(startsAnew ? entries.begin() : entries.end(), answer.begin(), answer.end());
    const bool stored = history.putChat(entries);
    if (stored && !lines.empty()) acknowledge(peer.uid, lines[lines.size() - 1]["time"].asInt());
    refreshChatWith(peer.uid);
}

}  // namespace cardhall
