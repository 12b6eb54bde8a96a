/*
 * Keeps a row for each login key and decides, when a key is used, whether it still counts. open()
 * adds a key and leaves the older ones working. use() ends those older keys at the first sign of
 * the new one and announces it.
 */
#include "server/accounts/Sessions.h"

#include "server/base/Crypto.h"

namespace standin {
namespace {

constexpr int kKeyLength = 32;
constexpr int kKeysKept = 32;

}  // namespace

Sessions::Sessions(Database& db, const Clock& clock, EventBus& events)
    : db_(db), clock_(clock), events_(events) {
    db_.script(
        "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, uid INTEGER, digest TEXT, ended "
        "INTEGER)");
}

std::string Sessions::open(int uid) {
    std::string key = randomToken(kKeyLength);
    db_.execute("INSERT INTO sessions (uid, digest) VALUES (?, ?)", uid, digestOf(key));
    // In SQLite, LIMIT -1 means no limit, so this deletes all but the account's newest 32 rows. A
    // deleted key then reads as Unknown, not Replaced.
    db_.execute(
        "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE uid = ? ORDER BY id DESC LIMIT -1 "
        "OFFSET ?)",
        uid, kKeysKept);
    return key;
}

Sessions::Standing Sessions::use(int uid, std::string_view key) {
    const auto session = db_.first(
        "SELECT id, ended IS NOT NULL, ended FROM sessions WHERE uid = ? AND digest = ?", uid, digestOf(key));
    if (!session) return Standing::Unknown;
    if ((*session)[1].asInt()) {
        // A key ended at 100 is JustReplaced at 101 and Replaced at 102. A clock set back gives a
        // negative age, which counts as Replaced.
        const std::time_t since = clock_.now() - (*session)[2].asInt64();
        return since >= 0 && since < kQuietSeconds ? Standing::JustReplaced : Standing::Replaced;
    }
    // Skipping ended rows keeps their first end time, and makes a repeated use change nothing and
    // publish nothing.
    const int ended = db_.execute("UPDATE sessions SET ended = ? WHERE uid = ? AND id < ? AND ended IS NULL",
                                  clock_.now(), uid, (*session)[0]);
    if (ended > 0) events_.publish(TakenOver{uid});
    return Standing::Valid;
}

}  // namespace standin
