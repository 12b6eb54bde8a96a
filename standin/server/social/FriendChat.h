/// The friend-chat server. A line is pushed, at once and at every login, until its addressee acknowledges it.
#pragma once

#include "server/Context.h"

namespace standin {

class FriendChat : public Feature {
public:
    explicit FriendChat(Context& context);

private:
    void receive(Peer& peer, int cmd, JsonView message);
    void say(Peer& peer, int to, const std::string& text);
    /// Stores and pushes a line, and returns its time, which is later than all others of the pair.
    int post(int from, int to, const std::string& text);
    void push(int from, int to, int time, const std::string& text);
    void clear(Peer& peer, int other);
    void sendStates(Peer& peer, JsonView uids);
    void sendRecords(Peer& peer, JsonView request);

    Context& context_;
    Database& db_;
    Service& service_;
};

}  // namespace standin
