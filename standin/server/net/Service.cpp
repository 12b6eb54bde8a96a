/*
 * Ties connections to players and passes their messages to the hooks. A login goes to logIn();
 * whether other messages reach onMessage or onEarlyMessage depends on the peer's uid, where 0
 * means not logged in. players_ points to peers it does not own, so hangUp() has to run before a
 * logged-in peer is destroyed.
 */
#include "server/net/Service.h"

namespace standin {
namespace {

constexpr int kLoginRequest = 1001, kLoginRefused = 4002;

}  // namespace

Peer* Service::find(int uid) const {
    const auto found = players_.find(uid);
    return found == players_.end() ? nullptr : found->second;
}

std::vector<int> Service::online() const {
    std::vector<int> uids;
    for (const auto& [uid, peer] : players_) uids.push_back(uid);
    return uids;
}

void Service::send(int uid, const Json::Value& message) const {
    if (Peer* peer = find(uid)) peer->send(message);
}

void Service::send(std::span<const int> uids, const Json::Value& message) const {
    MessageText text;
    for (const int uid : uids) {
        Peer* peer = find(uid);
        if (!peer) continue;
        // Written out at the first uid that is connected; a list of absent players costs no text.
        if (!text) text = Peer::textOf(message);
        peer->sendText(text);
    }
}

void Service::broadcast(const Json::Value& message) const {
    if (players_.empty()) return;
    const MessageText text = Peer::textOf(message);
    for (const auto& [uid, peer] : players_) peer->sendText(text);
}

void Service::receive(Peer& peer, JsonView message) {
    const int cmd = message["cmd"].asInt();
    if (cmd == kLoginRequest) return logIn(peer, message);
    const auto& hook = peer.uid() != 0 ? onMessage : onEarlyMessage;
    if (hook) hook(peer, cmd, message);
}

void Service::logIn(Peer& peer, JsonView message) {
    const int uid = message["uid"].asInt();
    // The session key is tried first, so admits is not asked about a login with a bad one.
    if (sessions_.use(uid, message["skey"].asText()) != Sessions::Standing::Valid ||
        (admits && !admits(uid))) {
        return peer.send(object({{"cmd", kLoginRefused}}));
    }
    if (peer.uid() != uid) {
        logOut(peer.uid());
        // Has to come before the new entry, which it would otherwise erase. If a connection of
        // player 7 logs in as 9, first 7 is logged out, then 9's older connection.
        logOut(uid);
        peer.uid_ = uid;
        players_[uid] = &peer;
    }
    peer.send(object({{"cmd", loginAccepted_}}));
    if (onLogin) onLogin(peer);
}

void Service::logOut(int uid) {
    Peer* peer = find(uid);
    if (!peer) return;
    // Cleared before onClose, so the hook finds the player offline and a later hangUp() does not
    // report the same logout twice.
    peer->uid_ = 0;
    players_.erase(uid);
    peer->loggedOut();
    if (onClose) onClose(uid);
}

void Service::hangUp(Peer& peer) {
    logOut(peer.uid());
    if (onHangUp) onHangUp(peer);
}

}  // namespace standin
