/*
 * Handles friend requests from asking to answering or deleting, and keeps the resulting
 * friendships. A friendship is two rows in `friends`, one for each direction, which are written
 * and deleted together. A request carries a gift that its sender pays for when asking; it reaches
 * the receiver on acceptance and is refunded on rejection. Only an open request can be answered,
 * and settle() closes it, so its gift is dealt with once.
 */
#include "server/social/Friends.h"

#include "server/profile/Gifts.h"

namespace standin {
namespace {

enum Refusal {
    kOwnListFull = 302,
    kOtherListFull = 303,
    kNoSuchPlayer = 304,
    kNoDiamonds = 305,
    kNoGold = 306,
    kFriendsAlready = 307,
    kNoId = 308,
};

// These numbers are stored with the request, sent in the request list and accepted from the client
// as its answer, so they cannot be renumbered freely.
enum Status { kOpen = 0, kAccepted = 1, kRejected = 2 };

constexpr int kMostFriends = 30;
// Takes the place of a request id in a deletion. Ids come from AUTOINCREMENT and start at 1, so it
// cannot be mistaken for one.
constexpr int kEveryRequest = -1;

}  // namespace

// Looks at one direction only, which is enough because both rows are written and deleted together.
bool areFriends(Database& db, int uid, int other) {
    return db.number("SELECT COUNT(*) FROM friends WHERE uid = ? AND fuid = ?", uid, other) > 0;
}

Friends::Friends(Context& context) : context_(context), db_(context.db) {
    db_.script(R"(
        CREATE TABLE IF NOT EXISTS friends (uid INTEGER, fuid INTEGER, UNIQUE (uid, fuid));
        CREATE TABLE IF NOT EXISTS friend_requests (
            id INTEGER PRIMARY KEY AUTOINCREMENT, uid INTEGER, fuid INTEGER, gift INTEGER, status INTEGER,
            time INTEGER, sender_sees INTEGER DEFAULT 1, receiver_sees INTEGER DEFAULT 1))");
    Api& api = context.api;
    api.action("FriendRequest", [this](const Call& call) { return ask(call); });
    api.action("FriendCheck", [this](const Call& call) { return check(call); });
    api.action("FriendRequestDel", [this](const Call& call) { return deleteRequest(call); });
    api.action("FriendDel", [this](const Call& call) { return deleteFriend(call); });
    api.action("FriendRequestList", [this](const Call& call) { return requestList(call.account.uid); });
    api.action("FriendList", [this](const Call& call) { return friendList(call.account.uid); });
}

Answer Friends::ask(const Call& call) {
    const int uid = call.account.uid, other = call.params["fuid"].asId();
    const int gift = call.params["gift_id"].asInt();
    if (other == 0) return refuse(kNoId, "对方ID为空");
    if (other == uid || !context_.accounts.find(other)) return refuse(kNoSuchPlayer, "好友ID错误");
    if (areFriends(db_, uid, other)) return refuse(kFriendsAlready, "对方已是你的好友");
    if (isFull(uid)) return refuse(kOwnListFull, "自身好友已满");
    if (isFull(other)) return refuse(kOtherListFull, "对方好友已满");
    // Payment comes after all the other checks, since a refusal below this point would have to
    // give the gift's price back.
    switch (payForGift(context_, uid, gift)) {
    case GiftOutcome::NoSuchGift: return refuse("礼物不存在");
    case GiftOutcome::DiamondsShort: return refuse(kNoDiamonds, "钻石不足");
    case GiftOutcome::GoldShort: return refuse(kNoGold, "金币不足");
    case GiftOutcome::Given: break;
    }
    // A request to a bot is stored as already accepted, so it never appears among the open ones
    // and accept() can follow at once.
    const Status status = Bots::isBot(other) ? kAccepted : kOpen;
    db_.insert("INSERT INTO friend_requests (uid, fuid, gift, status, time) VALUES (?, ?, ?, ?, ?)", uid,
               other, gift, int{status}, context_.clock.now());
    if (status == kAccepted) accept(uid, other, gift);
    return context_.accounts.walletJson(uid);
}

Answer Friends::check(const Call& call) {
    const int uid = call.account.uid, id = call.params["qid"].asInt(), status = call.params["status"].asInt();
    // The row must be addressed to the caller and still open. A second answer to the same request
    // finds nothing here, and so neither refunds nor hands over the gift again.
    const auto request =
        db_.first("SELECT uid, gift FROM friend_requests WHERE id = ? AND fuid = ? AND status = ?", id, uid,
                  int{kOpen});
    if (!request || (status != kAccepted && status != kRejected)) return refuse("申请不存在");
    const int from = (*request)[0].asInt(), gift = (*request)[1].asInt();
    // If the two are friends already, for instance because each had asked the other and one
    // request was accepted, accepting adds no row and full lists don't matter.
    if (status == kAccepted && !areFriends(db_, uid, from) && (isFull(uid) || isFull(from))) {
        return refuse("好友已满");
    }
    // Must precede requestList(), which is to show the new status.
    settle(id, status);
    if (status == kRejected) refundGift(context_, from, gift);
    Json::Value data = requestList(uid);
    data["give_money"] = status == kAccepted ? accept(from, uid, gift) : 0;
    return data;
}

int Friends::accept(int from, int to, int gift) {
    // OR IGNORE relies on the UNIQUE pair: accepting a second request between friends leaves the
    // rows as they are, and its gift is still received.
    db_.execute("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", from, to);
    return receiveGift(context_, from, to, gift);
}

void Friends::settle(int id, int status) {
    db_.execute("UPDATE friend_requests SET status = ?, time = ? WHERE id = ?", status, context_.clock.now(),
                id);
}

Answer Friends::deleteRequest(const Call& call) {
    const int uid = call.account.uid, id = call.params["qid"].asInt();
    // A request that its receiver deletes can never be answered, so it counts as rejected.
    for (const Row& open :
         db_.query("SELECT id, uid, gift FROM friend_requests WHERE fuid = ? AND status = ? AND ? IN (id, ?)",
                   uid, int{kOpen}, id, kEveryRequest)) {
        // Only requests received by the caller get here, and the refund goes to the one who sent
        // them. `? IN (id, ?)` holds for every row if qid is -1, and otherwise only for the row
        // with that id: 7 matches request 7 alone.
        settle(open[0].asInt(), kRejected);
        refundGift(context_, open[1].asInt(), open[2].asInt());
    }
    // Each side hides the request from its own list only; the row itself stays. An open request
    // that its sender deletes therefore remains open, and its receiver can still answer it.
    db_.execute(R"(UPDATE friend_requests
                   SET sender_sees = sender_sees AND uid != ?1, receiver_sees = receiver_sees AND fuid != ?1
                   WHERE ?1 IN (uid, fuid) AND ?2 IN (id, ?3))",
                uid, id, kEveryRequest);
    return requestList(uid);
}

Answer Friends::deleteFriend(const Call& call) {
    db_.execute("DELETE FROM friends WHERE (uid = ?1 AND fuid = ?2) OR (uid = ?2 AND fuid = ?1)",
                call.account.uid, call.params["fuid"].asId());
    return friendList(call.account.uid);
}

bool Friends::isFull(int uid) const {
    // Bots' lists are counted like players', so a bot with 30 friends can't be asked either.
    return db_.number("SELECT COUNT(*) FROM friends WHERE uid = ?", uid) >= kMostFriends;
}

Json::Value Friends::friendList(int uid) const {
    Json::Value list(Json::arrayValue);
    for (const Row& row : db_.query("SELECT fuid FROM friends WHERE uid = ? ORDER BY rowid", uid)) {
        const Account other = context_.accounts.get(row[0].asInt());
        list.append(object({{"fuid", other.uid}, {"fsex", other.sex}, {"fname", other.name}}));
    }
    return object({{"friendlist", list}});
}

Json::Value Friends::requestList(int uid) const {
    Json::Value list(Json::arrayValue);
    for (const Row& row : db_.query(R"(SELECT id, uid, fuid, gift, status, time FROM friend_requests
                                       WHERE (uid = ?1 AND sender_sees) OR (fuid = ?1 AND receiver_sees)
                                       ORDER BY id DESC LIMIT 50)",
                                    uid)) {
        const int from = row[1].asInt(), to = row[2].asInt();
        // `fsex` belongs to whichever of the two is not the caller: for a request from 5 to 9,
        // player 5 sees the sex of 9, and 9 that of 5. `update_time` is when the request was made
        // until settle() replaces it with the time of the answer.
        list.append(object({{"id", row[0].asInt()},
                            {"uid", from},
                            {"fuid", to},
                            {"fsex", context_.accounts.get(from == uid ? to : from).sex},
                            {"gift_id", row[3].asInt()},
                            {"status", row[4].asInt()},
                            {"update_time", row[5].asInt()}}));
    }
    return object({{"fqlist", list}});
}

}  // namespace standin
