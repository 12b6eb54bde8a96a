/// A game server: one port, framed JSON messages, and the login that opens every connection.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "server/accounts/Sessions.h"
#include "server/base/Json.h"

namespace standin {

constexpr const char* kLoopback = "127.0.0.1";

/// The text of a message, shared by all whom it goes to, so that it is put into its frame once.
using MessageText = std::shared_ptr<const std::string>;

/// One connection. A reference to it is good only during the hook that was given it: remember the uid.
class Peer {
public:
    /// 0 before the login.
    int uid() const { return uid_; }
    /// Never calls a hook. A message of more than 64 KB is a fault. What a step sends leaves once the step
    /// has been committed, and not at all when it is undone.
    void send(const Json::Value& message) { sendText(textOf(message)); }
    /// Cuts the connection once the running step is over.
    virtual void close() = 0;

protected:
    ~Peer() = default;

private:
    friend class Service;
    static MessageText textOf(const Json::Value& message) {
        return std::make_shared<const std::string>(styledJson(message));
    }
    virtual void sendText(const MessageText& text) = 0;
    /// Once the step is over, the connection waits for a login again as a new one does.
    virtual void loggedOut() = 0;

    int uid_ = 0;
};

class Service {
public:
    /// The service answers a login with `loginAccepted`, or with 4002.
    Service(Sessions& sessions, int loginAccepted) : sessions_(sessions), loginAccepted_(loginAccepted) {}

    // The hooks; a feature sets those it needs.
    /// A message that came before the login.
    std::function<void(Peer&, int cmd, JsonView message)> onEarlyMessage;
    /// May refuse a login whose session key is good.
    std::function<bool(int uid)> admits;
    /// After the login was answered; again if the same connection logs in again.
    std::function<void(Peer&)> onLogin;
    std::function<void(Peer&, int cmd, JsonView message)> onMessage;
    /// The player is gone. A login on a new connection ends the old one first. Not called when the server
    /// stops.
    std::function<void(int uid)> onClose;
    /// The connection has closed, logged in or not; after onClose. For what was kept of a peer before its
    /// login.
    std::function<void(const Peer&)> onHangUp;

    Peer* find(int uid) const;
    bool isOnline(int uid) const { return players_.contains(uid); }
    std::vector<int> online() const;
    /// Does nothing for a bot or a player who is not connected.
    void send(int uid, const Json::Value& message) const;
    /// The same message to each of them, written out once.
    void send(std::span<const int> uids, const Json::Value& message) const;
    /// To everyone who is logged in.
    void broadcast(const Json::Value& message) const;

    // For the listener.
    void receive(Peer& peer, JsonView message);
    /// Leaves the connection open for a while, since a client that is cut off comes back at once; it is
    /// closed as a new one is that does not log in.
    void logOut(int uid);
    void hangUp(Peer& peer);

private:
    void logIn(Peer& peer, JsonView message);

    Sessions& sessions_;
    int loginAccepted_;
    std::map<int, Peer*> players_;
};

}  // namespace standin
