/*
 * Keeps wallets as one row per uid with a column per item, and gold in play as rows per uid and
 * pot. stake() moves gold from the first table to the second and settle() ends the stake and pays
 * out, each in one transaction. Changes read the whole wallet through of(), alter the copy and
 * write it back through store().
 */
#include "server/accounts/Wallets.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace standin {

Wallets::Wallets(Database& db) : db_(db) {
    db_.script(fmt::format(R"(
        CREATE TABLE IF NOT EXISTS wallets (uid INTEGER PRIMARY KEY, {} INTEGER);
        CREATE TABLE IF NOT EXISTS stakes (uid INTEGER, pot TEXT, gold INTEGER, PRIMARY KEY (uid, pot)))",
                           fmt::join(kItemKeys, " INTEGER, ")));
    for (const Row& row : db_.query("SELECT uid, pot FROM stakes")) refund(row[0].asInt(), row[1].asText());
}

void Wallets::open(int uid, const Wallet& contents) {
    db_.execute("INSERT INTO wallets (uid) VALUES (?)", uid);
    store(uid, contents);
}

Wallet Wallets::of(int uid) const {
    static const std::string sql =
        fmt::format("SELECT {} FROM wallets WHERE uid = ?", fmt::join(kItemKeys, ", "));
    Wallet wallet;
    if (const auto row = db_.first(sql, uid)) {
        std::transform(row->begin(), row->end(), wallet.counts.begin(), std::mem_fn(&SqlValue::asInt));
    }
    return wallet;
}

// RETURNING gives a row only if the uid exists, which is how change() learns of an unknown one:
// of() has handed it an empty wallet by then.
bool Wallets::store(int uid, const Wallet& wallet) {
    static const std::string sql =
        fmt::format("UPDATE wallets SET {} = ? WHERE uid = ? RETURNING uid", fmt::join(kItemKeys, " = ?, "));
    Row values(wallet.counts.begin(), wallet.counts.end());
    values.emplace_back(uid);
    return !db_.queryWith(sql, values).empty();
}

std::int64_t Wallets::limitOf(int uid, Item item) const {
    if (item != Item::Gold) return kLargestAmount;
    return kLargestAmount - db_.number("SELECT sum(gold) FROM stakes WHERE uid = ?", uid);
}

bool Wallets::change(int uid, const std::vector<Amount>& amounts) {
    Wallet wallet = of(uid);
    for (const auto& [item, count] : amounts) {
        // The copy carries the running totals, so an item listed twice is checked against both
        // amounts, and a refusal halfway has stored nothing.
        if (count < -wallet[item] || (count > 0 && count > limitOf(uid, item) - wallet[item])) return false;
        wallet[item] += static_cast<int>(count);
    }
    return store(uid, wallet);
}

int Wallets::award(int uid, Item item, std::int64_t count) {
    // With 2,147,483,600 gold and no stakes, an award of 100 adds 47. A full wallet or a count of
    // 0 or less adds nothing.
    const std::int64_t fitting = std::min(count, limitOf(uid, item) - of(uid)[item]);
    return fitting > 0 && change(uid, item, fitting) ? static_cast<int>(fitting) : 0;
}

void Wallets::set(int uid, Item item, int count) {
    Wallet wallet = of(uid);
    wallet[item] = count;
    store(uid, wallet);
}

bool Wallets::stake(int uid, std::string_view pot, std::int64_t gold) {
    Transaction transaction(db_);
    if (gold <= 0 || !change(uid, Item::Gold, -gold)) return false;
    db_.execute("INSERT INTO stakes VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET gold = gold + excluded.gold",
                uid, pot, gold);
    transaction.commit();
    return true;
}

int Wallets::staked(int uid, std::string_view pot) const {
    return static_cast<int>(db_.number("SELECT gold FROM stakes WHERE uid = ? AND pot = ?", uid, pot));
}

int Wallets::settle(int uid, std::string_view pot, std::int64_t payout) {
    Transaction transaction(db_);
    // The stake must go before the award: limitOf() subtracts staked gold, so a stake still on the
    // books would take up the room that its own payout needs.
    db_.execute("DELETE FROM stakes WHERE uid = ? AND pot = ?", uid, pot);
    const int paid = award(uid, Item::Gold, payout);
    transaction.commit();
    return paid;
}

}  // namespace standin
