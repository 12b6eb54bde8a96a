/// Players and bots: who they are, how they have played, and their cars and gifts.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "server/accounts/Wallets.h"
#include "server/base/Database.h"
#include "server/base/Json.h"

namespace standin {

constexpr int kCarCount = 9, kGiftCount = 6;
constexpr int kMale = 1, kFemale = 2;
/// Bots have the uids below it.
constexpr int kFirstPlayerUid = 100'001;

/// A copy of one row of `accounts`, whose columns are named as the protocol names them.
struct Account {
    static constexpr int kAutomatic = 1, kCompleted = 2;

    bool isBot() const { return uid < kFirstPlayerUid; }

    int uid = 0;
    std::string user;  ///< the name to log in with; empty for bots and partner accounts
    std::string name;
    std::string signature;
    std::string zone;
    std::string avatar;  ///< the photo's path on the image server, if there is one
    int sex = kMale;
    int status = kAutomatic;
    int exp = 0;
    int handsPlayed = 0;
    int handsWon = 0;
    int payTotal = 0;                     ///< in yuan; decides the VIP level
    int loginDays = 0;                    ///< in a row
    int lastLoginDay = 0;                 ///< as Clock::today() counts
    int currentCar = 0;                   ///< 0 for none
    std::array<int, kCarCount> cars{};    ///< how many of model i + 1
    std::array<int, kGiftCount> gifts{};  ///< how many of gift i + 1 were received
};

class Accounts {
public:
    Accounts(Database& db, Wallets& wallets, JsonView config);

    /// Gives an account without a uid the next player's. Returns the uid.
    int create(Account account, const Wallet& wallet);
    std::optional<Account> find(int uid) const;
    /// Throws for an unknown uid.
    Account get(int uid) const { return find(uid).value(); }
    /// Reads, changes and stores; false for an unknown uid.
    bool update(int uid, const std::function<void(Account&)>& change);

    /// Whether an account other than `owner` has that name, the two compared without blanks at either end and
    /// without presentation selectors, which a font may draw as nothing.
    bool isNameTaken(const std::string& name, int owner) const;

    /// 0 to 18.
    int vipLevel(const Account& account) const;

    /// Adds all that the client refreshes its own holdings from: the ten items, pay_total, cur_motoring,
    /// motoring1..9 and gift1..6. A member left out would zero the client's field.
    void writeWallet(int uid, Json::Value& out) const;
    /// Adds what a seat or a player card shows: uid, name, sex, avatar, birthday, zone, ps, exp, total_board,
    /// total_win, money, rmb, coin, pay_total, vlevel (the same total), vtime, and the cars and gifts.
    void writeProfile(int uid, Json::Value& out) const;
    /// The same two as new objects.
    Json::Value walletJson(int uid) const;
    Json::Value profileJson(int uid) const;

private:
    void store(const Account& account);

    Database& db_;
    Wallets& wallets_;
    JsonView config_;
};

}  // namespace standin
