/*
 * Carries lines of chat between friends, stores them and answers questions about earlier lines and
 * about who is online. A line is written as two rows, one owned by each side, so that
 * acknowledging or clearing touches only the caller's copy. say() checks and answers the sender,
 * post() gives the line its time and stores it, and push() delivers it. The time identifies a line
 * within a pair, and acknowledgements and record requests refer to it.
 */
#include "server/social/FriendChat.h"

#include "server/social/Friends.h"

namespace standin {
namespace {

// Numbers from 1003 to 1007 are received, those from 4003 on are sent.
enum Command {
    kSay = 1003,
    kAskStates = 1004,
    kClear = 1005,
    kAskRecords = 1006,
    kAcknowledge = 1007,
    kSaid = 4003,
    kNotSaid = 4004,
    kCome = 4005,
    kCleared = 4006,
    kStates = 4008,
    kRecords = 4010,
};

// Measured in bytes, not characters: in UTF-8, where a common Chinese character takes three bytes,
// 66 of them fit.
constexpr std::size_t kLongestLine = 200;
/// As many as the client shows.
constexpr int kMostRecords = 40;

constexpr const char* kBotAnswers[] = {
    "你好呀，很高兴认识你！", "哈哈，说得对。",       "正在打牌呢，一会儿聊。",
    "今天手气怎么样？",       "有空一起去万人场吧。",
};

}  // namespace

FriendChat::FriendChat(Context& context)
    : context_(context), db_(context.db), service_(context.service("chat")) {
    // Each of the two has a copy of a line, to acknowledge and to clear.
    db_.script(R"(CREATE TABLE IF NOT EXISTS chat_lines (
        owner INTEGER, other INTEGER, time INTEGER, author INTEGER, text TEXT, taken INTEGER,
        PRIMARY KEY (owner, other, time)))");
    service_.onMessage = [this](Peer& peer, int cmd, JsonView message) { receive(peer, cmd, message); };
    service_.onLogin = [this](Peer& peer) {
        // Untaken lines of all friends are pushed again in order of time, each with its stored
        // time, so that the client's acknowledgement finds the same row.
        for (const Row& line :
             db_.query("SELECT other, time, text FROM chat_lines WHERE owner = ? AND NOT taken ORDER BY time",
                       peer.uid())) {
            push(line[0].asInt(), peer.uid(), line[1].asInt(), line[2].asText());
        }
    };
}

void FriendChat::receive(Peer& peer, int cmd, JsonView message) {
    const int other = message["dstuid"].asInt();
    switch (cmd) {
    case kSay: return say(peer, other, message["msg"].asText());
    case kAskStates: return sendStates(peer, message["fuids"]);
    case kClear: return clear(peer, other);
    case kAskRecords: return sendRecords(peer, message);
    case kAcknowledge:
        // Owner, other and time are the primary key, so this marks one line at most, and a
        // repeated acknowledgement changes nothing.
        db_.execute("UPDATE chat_lines SET taken = 1 WHERE owner = ? AND other = ? AND time = ?", peer.uid(),
                    other, message["time"].asInt());
    }
}

void FriendChat::say(Peer& peer, int to, const std::string& text) {
    const int from = peer.uid();
    if (text.empty() || text.size() > kLongestLine || !areFriends(db_, from, to)) {
        return peer.send(object({{"cmd", kNotSaid}}));
    }
    const Account addressee = context_.accounts.get(to);
    // post() runs while this answer is being built, because the answer carries the time it
    // returns. The addressee's push is therefore sent before the sender's confirmation.
    peer.send(object({{"cmd", kSaid},
                      {"dstuid", to},
                      {"tsex", addressee.sex},
                      {"tname", addressee.name},
                      {"time", post(from, to, text)},
                      {"msg", text}}));
    if (!addressee.isBot()) return;
    // The delayed answer captures ids, not the peer, whose connection may be gone when it is due.
    context_.clock.after(context_.random.between(2s, 4s),
                         [this, from, to] { post(to, from, context_.random.pick(kBotAnswers)); });
}

int FriendChat::post(int from, int to, const std::string& text) {
    // Both owners' rows are searched, since one side may have cleared its copy. If the clock shows
    // 1000 and the latest line has 1000, the new one gets 1001, and a third in that second 1002.
    // Equal times would break the primary key.
    const std::int64_t latest = db_.number(
        "SELECT MAX(time) FROM chat_lines WHERE (owner = ?1 AND other = ?2) OR (owner = ?2 AND other = ?1)",
        from, to);
    const auto time = static_cast<int>(std::max<std::int64_t>(context_.clock.now(), latest + 1));
    // The first row is the author's copy, taken from the start; the second is the addressee's,
    // which stays untaken until acknowledged.
    db_.execute("INSERT INTO chat_lines VALUES (?1, ?2, ?3, ?1, ?4, 1), (?2, ?1, ?3, ?1, ?4, 0)", from, to,
                time, text);
    push(from, to, time, text);
    return time;
}

void FriendChat::push(int from, int to, int time, const std::string& text) {
    const Account author = context_.accounts.get(from);
    service_.send(to, object({{"cmd", kCome},
                              {"uid", from},
                              {"sex", author.sex},
                              {"name", author.name},
                              {"time", time},
                              {"msg", text}}));
}

void FriendChat::clear(Peer& peer, int other) {
    // The other side keeps its copy. Lines the caller has not yet acknowledged go too, so no later
    // login pushes them.
    db_.execute("DELETE FROM chat_lines WHERE owner = ? AND other = ?", peer.uid(), other);
    peer.send(object({{"cmd", kCleared}, {"uid", peer.uid()}, {"dstuid", other}}));
}

void FriendChat::sendStates(Peer& peer, JsonView uids) {
    Json::Value states(Json::arrayValue);
    // The caller's own friends are walked and filtered by the ids asked for, so an id that is not
    // a friend gets no entry. Bots count as online.
    for (const Row& row : db_.query("SELECT fuid FROM friends WHERE uid = ?", peer.uid())) {
        const int uid = row[0].asInt();
        if (std::ranges::count(uids.items(), uid, &JsonView::asInt) == 0) continue;
        states.append(object({{"uid", uid}, {"status", Bots::isBot(uid) || service_.isOnline(uid) ? 1 : 0}}));
    }
    peer.send(object({{"cmd", kStates}, {"status", states}}));
}

void FriendChat::sendRecords(Peer& peer, JsonView request) {
    const int uid = peer.uid();
    const std::optional<Account> other = context_.accounts.find(request["dstuid"].asInt());
    if (!other) return;
    // Lines that are not yet taken are on their way as pushes, and the client would store them twice.
    const std::vector<Row> newestFirst = db_.query(
        R"(SELECT author, time, text FROM chat_lines WHERE owner = ? AND other = ? AND time > ? AND taken
           ORDER BY time DESC LIMIT ?)",
        uid, other->uid, request["last_time"].asInt(), kMostRecords);
    Json::Value lines(Json::arrayValue);
    // The query picks the newest, the loop turns them round: of 50 taken lines after last_time,
    // the ten oldest are left out and the other 40 are sent oldest first.
    for (auto line = newestFirst.rbegin(); line != newestFirst.rend(); ++line) {
        lines.append(object(
            {{"uid", (*line)[0].asInt()}, {"time", (*line)[1].asInt()}, {"msg", (*line)[2].asText()}}));
    }
    const Account me = context_.accounts.get(uid);
    peer.send(object({{"cmd", kRecords},
                      {"uid", uid},
                      {"fname", me.name},
                      {"fsex", me.sex},
                      {"dstuid", other->uid},
                      {"tname", other->name},
                      {"tsex", other->sex},
                      {"msg", lines}}));
}

}  // namespace standin
