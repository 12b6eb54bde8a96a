/// What each account owns, and the gold that it has in play.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "server/base/Database.h"

namespace standin {

/// Up to Times8Card the values are the prize types of the wheel.
enum class Item {
    Gold,
    Diamonds,
    Vouchers,
    SwapCard,
    CompareBanCard,
    Times4Card,
    Times8Card,
    KickCard,
    Lock,
    Key
};

/// What the protocol calls each Item.
constexpr std::array kItemKeys{"money",   "rmb",     "coin",  "huanpai",  "jinbi",
                               "fanbei4", "fanbei8", "tiren", "jiamisuo", "yaoshi"};

constexpr const char* keyOf(Item item) {
    return kItemKeys[static_cast<std::size_t>(item)];
}

/// The client keeps every amount in 32 bits.
constexpr std::int64_t kLargestAmount = std::numeric_limits<std::int32_t>::max();

struct Amount {
    Item item = Item::Gold;
    std::int64_t count = 0;  ///< negative to take away
};

struct Wallet {
    int operator[](Item item) const { return counts[static_cast<std::size_t>(item)]; }
    int& operator[](Item item) { return counts[static_cast<std::size_t>(item)]; }

    std::array<int, kItemKeys.size()> counts{};
};

class Wallets {
public:
    /// Gives back the stakes that were in play when the last run ended.
    explicit Wallets(Database& db);

    void open(int uid, const Wallet& contents);
    /// Empty for an unknown uid.
    Wallet of(int uid) const;
    int gold(int uid) const { return of(uid)[Item::Gold]; }

    /// All or nothing: false for an unknown uid, an overdraft, or a count beyond 32 bits. Staked gold counts
    /// towards that limit, so that it can always come back.
    [[nodiscard]] bool change(int uid, const std::vector<Amount>& amounts);
    [[nodiscard]] bool change(int uid, Item item, std::int64_t count) { return change(uid, {{item, count}}); }
    /// For winnings, which cannot be refused: adds as much as fits, and returns that.
    int award(int uid, Item item, std::int64_t count);
    void set(int uid, Item item, int count);

    // A pot is any name for one game in progress, such as "table/3". Stakes in the same pot add up.
    /// Moves gold from the wallet into the pot; false if it is not there or is not a positive amount.
    [[nodiscard]] bool stake(int uid, std::string_view pot, std::int64_t gold);
    int staked(int uid, std::string_view pot) const;
    /// Ends the player's stake and awards `payout`, which is gross: 0 when all is lost. Returns what was
    /// paid.
    int settle(int uid, std::string_view pot, std::int64_t payout);
    void refund(int uid, std::string_view pot) { settle(uid, pot, staked(uid, pot)); }

private:
    std::int64_t limitOf(int uid, Item item) const;
    bool store(int uid, const Wallet& wallet);

    Database& db_;
};

}  // namespace standin
