/*
 * Stores gold in chests that can be given away, and sends gold directly to another player.
 * create() moves gold from the wallet into a plain chest; setPassword() spends a lock to make it
 * givable. It ends either with its owner through takeOut(), which deletes the row, or with whoever
 * has a key and the password through openWithKey(), which keeps the row as claimed for a while.
 * transfer() uses no chest and moves gold between two wallets for a fee.
 */
#include "server/shop/SafeBox.h"

#include <fmt/format.h>

#include "server/base/Crypto.h"

namespace standin {
namespace {

constexpr int kTooManyChests = 300, kTooMuchGold = 303;
constexpr int kLeastInChest = 500'000;
constexpr int kSeqLength = 10;
constexpr std::size_t kPasswordLength = 8;
/// For so long the giver's list still shows a chest that was opened.
constexpr std::chrono::seconds kClaimedShown = 24h;

// Clients send transfers in units of 10,000 gold, so the least transfer is 10 units or 100,000
// gold.
constexpr int kTransferUnit = 10'000, kLeastTransferUnits = 10, kLeastTransferVip = 3;

/// As the client numbers them.
constexpr int kPlain = 0, kGivable = 1, kClaimed = 3, kLocked = 4;

}  // namespace

SafeBox::SafeBox(Context& context) : context_(context) {
    context.db.script(R"(CREATE TABLE IF NOT EXISTS chests (
        id INTEGER PRIMARY KEY AUTOINCREMENT, seq TEXT UNIQUE, owner INTEGER, gold INTEGER,
        password TEXT DEFAULT '', status INTEGER DEFAULT 0, misses INTEGER DEFAULT 0, opened INTEGER))");
    Api& api = context.api;
    api.action("SafeBoxCreate", [this](const Call& call) { return create(call); });
    api.action("SafeBoxList", [this](const Call& call) { return list(call); });
    api.action("SafeBoxUpgrade", [this](const Call& call) { return setPassword(call); });
    api.action("SafeBoxGet", [this](const Call& call) {
        const std::string seq = call.params["seq"].asText(), password = call.params["passwd"].asText();
        // The password decides the way: without one the caller acts as the owner, with one as the
        // receiver, who needs a key.
        return password.empty() ? takeOut(call.account.uid, seq)
                                : openWithKey(call.account.uid, seq, password);
    });
    api.action("Transfer", [this](const Call& call) { return transfer(call); });
}

Answer SafeBox::create(const Call& call) {
    const int uid = call.account.uid, gold = call.params["smoney"].asInt();
    const int level = context_.accounts.vipLevel(call.account);
    // Both limits below are looked up at level - 1, so level 0 has to be turned away before them.
    if (level == 0) return refuse("您还不是VIP");
    if (gold < kLeastInChest) return refuse("存入的金币太少");
    if (gold > context_.setting("safebox_moneys")[level - 1].asInt())
        return refuse(kTooMuchGold, "存入的金币过多");
    // Claimed chests remain listed for a while but do not use up a place.
    const auto held =
        context_.db.number("SELECT count(*) FROM chests WHERE owner = ? AND status != ?", uid, kClaimed);
    if (held >= context_.setting("safebox_num")[level - 1].asInt())
        return refuse(kTooManyChests, "宝箱数目已达上限");
    if (!context_.wallets.change(uid, Item::Gold, -gold)) return refuse("金币不足");

    context_.db.execute("INSERT INTO chests (seq, owner, gold) VALUES (?, ?, ?)", unusedSeq(), uid, gold);
    return context_.accounts.walletJson(uid);
}

// Draws until no chest carries the token, as the column is UNIQUE and a repeated one could not be
// inserted.
std::string SafeBox::unusedSeq() const {
    std::string seq;
    do {
        seq = randomToken(kSeqLength);
    } while (context_.db.first("SELECT 1 FROM chests WHERE seq = ?", seq));
    return seq;
}

Answer SafeBox::list(const Call& call) {
    // Clears out old claimed chests of all owners, not just the caller's. An unopened chest has
    // NULL in `opened`, and a comparison with NULL is not true, so it is never deleted here.
    context_.db.execute("DELETE FROM chests WHERE opened < ?", context_.clock.now() - kClaimedShown.count());
    Json::Value data = object();  // without any member when there is no chest
    // SQLite sorts NULL first, so unopened chests come before the claimed ones.
    for (const Row& row : context_.db.query("SELECT id, seq, gold, password, status FROM chests WHERE owner "
                                            "= ? ORDER BY opened, id LIMIT 100",
                                            call.account.uid)) {
        data["safeboxlist"].append(object({{"id", row[0].asInt()},
                                           {"seq", row[1].asText()},
                                           {"num", row[2].asInt()},
                                           {"passwd", row[3].asText()},
                                           {"status", row[4].asInt()}}));
    }
    return data;
}

Answer SafeBox::setPassword(const Call& call) {
    const int uid = call.account.uid;
    const std::string password = call.params["passwd"].asText();
    if (context_.setting("safebox_type").asInt() != 1) return refuse("宝箱不能赠送");
    if (password.size() != kPasswordLength) return refuse("密码应为8位");

    Transaction transaction(context_.db);
    // The WHERE clause does the checking: no row changes if the chest is missing, belongs to
    // another, or is no longer plain. A password can therefore be set once and not replaced.
    if (context_.db.execute(
            "UPDATE chests SET password = ?, status = ? WHERE id = ? AND owner = ? AND status = ?", password,
            kGivable, call.params["sid"].asInt(), uid, kPlain) == 0) {
        return refuse("宝箱不存在");
    }
    // Without a lock to spend, leaving before commit() takes back the update above.
    if (!context_.wallets.change(uid, Item::Lock, -1)) return refuse("没有锁");
    transaction.commit();
    return context_.accounts.walletJson(uid);
}

// Works for plain, givable and locked chests alike, so the owner can still recover the gold after
// too many wrong passwords. If the wallet cannot take it, the chest stays.
Answer SafeBox::takeOut(int uid, const std::string& seq) {
    const auto chest = context_.db.first(
        "SELECT gold FROM chests WHERE seq = ? AND owner = ? AND status != ?", seq, uid, kClaimed);
    if (!chest) return refuse("宝箱不存在");
    const int gold = chest->front().asInt();
    if (!context_.wallets.change(uid, Item::Gold, gold)) return refuse("金币已达上限");
    context_.db.execute("DELETE FROM chests WHERE seq = ?", seq);
    return payout(uid, gold);
}

Answer SafeBox::openWithKey(int uid, const std::string& seq, const std::string& password) {
    // A key is needed even to try a password, but it is spent only when the chest opens.
    if (context_.wallets.of(uid)[Item::Key] == 0) return refuse("没有钥匙");
    const auto chest = context_.db.first(
        "SELECT gold, password, misses FROM chests WHERE seq = ? AND status = ?", seq, kGivable);
    // The same words as for a wrong password, so the answer does not tell whether such a chest
    // exists.
    if (!chest) return refuse("宝箱ID或密码错误");
    if (!sameSecret(password, (*chest)[1].asText())) {
        // Misses add up over all callers. If 5 were allowed, the fourth would leave the chest
        // givable and the fifth would lock it.
        const int misses = (*chest)[2].asInt() + 1;
        context_.db.execute("UPDATE chests SET misses = ?, status = ? WHERE seq = ?", misses,
                            misses < kAllowedMisses ? kGivable : kLocked, seq);
        return refuse("宝箱ID或密码错误");
    }
    const int gold = (*chest)[0].asInt();
    // Key and gold go into one change, so that a wallet too full for the gold does not lose the
    // key.
    if (!context_.wallets.change(uid, {{Item::Key, -1}, {Item::Gold, gold}})) return refuse("金币已达上限");
    // The row stays, with the time of opening, so that the giver sees the chest was claimed until
    // list() removes it.
    context_.db.execute("UPDATE chests SET status = ?, opened = ? WHERE seq = ?", kClaimed,
                        context_.clock.now(), seq);
    return payout(uid, gold);
}

Answer SafeBox::payout(int uid, int gold) const {
    Json::Value data = context_.accounts.walletJson(uid);
    data["give_money"] = gold;
    return data;
}

Answer SafeBox::transfer(const Call& call) {
    const int uid = call.account.uid, receiver = call.params["tuid"].asId(),
              units = call.params["tmoney"].asInt();
    if (context_.setting("transfer_isopen").asInt() != 1) return refuse("支援暂未开放");
    if (context_.accounts.vipLevel(call.account) < kLeastTransferVip) return refuse("VIP等级不够");
    if (receiver == uid || units < kLeastTransferUnits) return refuse("支援对象或金额不正确");

    // Reckoned in 64 bits: 300,000 units are already 3,000,000,000 gold, more than an int holds.
    const std::int64_t gold = std::int64_t{units} * kTransferUnit;
    const std::int64_t fee = gold * context_.setting("stand_in")["transfer_fee_percent"].asInt() / 100;
    Transaction transaction(context_.db);
    // The sender bears the fee on top. At 3 percent, 10 units cost 103,000 gold and the receiver
    // gets 100,000.
    if (!context_.wallets.change(uid, Item::Gold, -gold - fee)) return refuse("金币不足");
    // If the receiver cannot take the gold, returning before commit() gives the sender's payment
    // back.
    if (!context_.wallets.change(receiver, Item::Gold, gold)) return refuse("对方无法接收");
    context_.events.publish(MailWanted{
        receiver, "收到支援", fmt::format("{}支援了您{}万金币，已经到账。", call.account.name, units)});
    transaction.commit();
    return context_.accounts.walletJson(uid);
}

}  // namespace standin
