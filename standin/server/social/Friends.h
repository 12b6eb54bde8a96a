/// Friend requests and the lists of friends. Bots accept at once; a rejected request's gift is refunded.
#pragma once

#include "server/Context.h"

namespace standin {

bool areFriends(Database& db, int uid, int other);

class Friends : public Feature {
public:
    explicit Friends(Context& context);

private:
    Answer ask(const Call& call);
    Answer check(const Call& call);
    Answer deleteRequest(const Call& call);
    Answer deleteFriend(const Call& call);

    /// Returns the gold that the greeting gift brings the one who accepts.
    int accept(int from, int to, int gift);
    void settle(int id, int status);
    bool isFull(int uid) const;
    Json::Value friendList(int uid) const;
    Json::Value requestList(int uid) const;

    Context& context_;
    Database& db_;
};

}  // namespace standin
