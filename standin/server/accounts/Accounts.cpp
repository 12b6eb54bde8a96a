/*
 * Keeps accounts as rows of one table and writes them out as JSON. The forEach functions are the
 * single list of columns: table creation, select, update and both JSON forms walk them, so a field
 * added there reaches all that use that list. Cells are matched to fields by position, which works
 * because each walk visits in the same order. Item counts are not in the table; they come from
 * Wallets and are merged into the JSON.
 */
#include "server/accounts/Accounts.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/accounts/Names.h"

namespace standin {
namespace {

// Both column names and JSON keys. An entry missing here after kCarCount grows would be a null
// pointer, not a compile error.
constexpr const char* kCarKeys[kCarCount] = {"motoring1", "motoring2", "motoring3", "motoring4", "motoring5",
                                             "motoring6", "motoring7", "motoring8", "motoring9"};
constexpr const char* kGiftKeys[kGiftCount] = {"gift1", "gift2", "gift3", "gift4", "gift5", "gift6"};

/// Calls `visit(column, field)` for what both the wallet and the profile carry.
void forEachPossession(auto& account, auto visit) {
    visit("pay_total", account.payTotal);
    visit("cur_motoring", account.currentCar);
    for (int i = 0; i < kCarCount; ++i) visit(kCarKeys[i], account.cars[i]);
    for (int i = 0; i < kGiftCount; ++i) visit(kGiftKeys[i], account.gifts[i]);
}

void forEachPublicColumn(auto& account, auto visit) {
    visit("name", account.name);
    visit("ps", account.signature);
    visit("zone", account.zone);
    visit("avatar", account.avatar);
    visit("sex", account.sex);
    visit("exp", account.exp);
    visit("total_board", account.handsPlayed);
    visit("total_win", account.handsWon);
    forEachPossession(account, visit);
}

/// All but the uid.
void forEachColumn(auto& account, auto visit) {
    // Columns named here, and not in forEachPublicColumn, stay out of the profile that other
    // players may see.
    visit("user", account.user);
    visit("status", account.status);
    visit("login_days", account.loginDays);
    visit("last_login_day", account.lastLoginDay);
    forEachPublicColumn(account, visit);
}

// Walks a default account just for the names; its values are ignored.
std::vector<std::string> columnNames() {
    std::vector<std::string> names;
    const Account any;
    forEachColumn(any, [&](std::string name, const auto&) { names.push_back(std::move(name)); });
    return names;
}

// The field's type picks the overload, so a field of a new type needs one of its own.
void take(const SqlValue& cell, int& field) {
    field = cell.asInt();
}
void take(const SqlValue& cell, std::string& field) {
    field = cell.asText();
}

}  // namespace

Accounts::Accounts(Database& db, Wallets& wallets, JsonView config)
    : db_(db), wallets_(wallets), config_(config) {
    // Leaves an existing table as it is: a column added to the list does not reach older databases
    // through this.
    db_.script(fmt::format("CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, {})",
                           fmt::join(columnNames(), ", ")));
}

int Accounts::create(Account account, const Wallet& wallet) {
    Transaction transaction(db_);
    if (account.uid == 0) {
        // With only bots up to 10200 stored, the maximum gives 10201, which is raised to 100001;
        // the next player gets 100002.
        account.uid =
            std::max(static_cast<int>(db_.number("SELECT max(uid) FROM accounts")) + 1, kFirstPlayerUid);
    }
    // Only the uid goes in here, and store() fills the rest by update. The primary key refuses a
    // uid that is already in use.
    db_.execute("INSERT INTO accounts (uid) VALUES (?)", account.uid);
    store(account);
    wallets_.open(account.uid, wallet);
    transaction.commit();
    return account.uid;
}

std::optional<Account> Accounts::find(int uid) const {
    static const std::string sql =
        fmt::format("SELECT {} FROM accounts WHERE uid = ?", fmt::join(columnNames(), ", "));
    const std::optional<Row> row = db_.first(sql, uid);
    if (!row) return std::nullopt;
    Account account{.uid = uid};
    auto cell = row->begin();
    forEachColumn(account, [&](const auto&, auto& field) { take(*cell++, field); });
    return account;
}

bool Accounts::update(int uid, const std::function<void(Account&)>& change) {
    std::optional<Account> account = find(uid);
    if (!account) return false;
    // The change must leave the uid alone, since store() writes to the row that account.uid names.
    // If it throws, nothing is stored.
    change(*account);
    store(*account);
    return true;
}

void Accounts::store(const Account& account) {
    // The separator carries the placeholders: columns a and b give "SET a = ?, b = ? WHERE uid =
    // ?". The uid is therefore bound last.
    static const std::string sql =
        fmt::format("UPDATE accounts SET {} = ? WHERE uid = ?", fmt::join(columnNames(), " = ?, "));
    Row values;
    forEachColumn(account, [&](const auto&, const auto& field) { values.emplace_back(field); });
    values.emplace_back(account.uid);
    db_.queryWith(sql, values);
}

bool Accounts::isNameTaken(const std::string& name, int owner) const {
    // ?1 is the set of blanks to trim, ?2 the name and ?3 the owner. Both sides get the same
    // treatment, and 65038 and 65039 are the selectors U+FE0E and U+FE0F.
    return db_
        .first(R"(SELECT uid FROM accounts WHERE uid != ?3 AND
                      replace(replace(trim(name, ?1), char(65038), ''), char(65039), '') =
                      replace(replace(trim(?2, ?1), char(65038), ''), char(65039), ''))",
               blanks(), name, owner)
        .has_value();
}

int Accounts::vipLevel(const Account& account) const {
    // The level is the number of thresholds reached, so their order does not matter: with 10, 50
    // and 100, a total of 60 gives level 2.
    const std::vector<JsonView> thresholds = config_["vip_config"].items();
    return static_cast<int>(std::count_if(thresholds.begin(), thresholds.end(),
                                          [&](JsonView total) { return account.payTotal >= total.asInt(); }));
}

void Accounts::writeWallet(int uid, Json::Value& out) const {
    const Wallet wallet = wallets_.of(uid);
    for (std::size_t i = 0; i < kItemKeys.size(); ++i) out[kItemKeys[i]] = wallet.counts[i];
    const Account account = get(uid);
    forEachPossession(account, [&](const auto& key, int count) { out[key] = count; });
}

void Accounts::writeProfile(int uid, Json::Value& out) const {
    const Account account = get(uid);
    forEachPublicColumn(account, [&](const auto& key, const auto& field) { out[key] = field; });
    const Wallet wallet = wallets_.of(uid);
    for (const Item item : {Item::Gold, Item::Diamonds, Item::Vouchers}) out[keyOf(item)] = wallet[item];
    out["uid"] = uid;
    out["vlevel"] = account.payTotal;
    out["birthday"] = "";
    out["vtime"] = 0;
}

Json::Value Accounts::walletJson(int uid) const {
    Json::Value out;
    writeWallet(uid, out);
    return out;
}

Json::Value Accounts::profileJson(int uid) const {
    Json::Value out;
    writeProfile(uid, out);
    return out;
}

}  // namespace standin
