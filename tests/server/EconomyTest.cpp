/*
 * Plays players against each other through the server's calls for chests, market lots, transfers
 * and prizes, then compares gold and item counts with sums worked out by hand. The fixture's
 * helpers make a paying player, a locked chest or a lot, and hand on the ids that later calls
 * need. Time passes only through advance(), which is what lets bots buy. Many checks are about
 * refusals, which must leave both sides' balances as they were.
 */
#include <future>

#include "server/shop/SafeBox.h"
#include "support/server/ServerTest.h"

namespace support {
namespace {

using namespace standin;

constexpr int kFull = static_cast<int>(kLargestAmount);
constexpr const char* kPassword = "abcd1234";

class EconomyTest : public ServerTest {
protected:
    /// Of level 3.
    ApiClient newVip(int gold) {
        ApiClient player = newPlayer();
        player.pay(100);
        // Set after the payment, so that the balance is exact whatever the payment brought.
        setGold(player.uid, gold);
        return player;
    }
    /// Stores and locks a chest of 500,000, and gives its seq.
    static std::string lockedChest(const ApiClient& owner) {
        owner.call("SafeBoxCreate", object({{"smoney", 500'000}}));
        const Json::Value chest = owner.call("SafeBoxList").data["safeboxlist"][0];
        // Locking goes by the chest's id, while opening goes by its seq, so both are read from the
        // same list entry.
        owner.call("SafeBoxUpgrade", object({{"sid", chest["id"]}, {"passwd", kPassword}}));
        return chest["seq"].asString();
    }
    static bool open(const ApiClient& player, const std::string& seq, const char* password) {
        return player.call("SafeBoxGet", object({{"seq", seq}, {"passwd", password}})).ok();
    }
    static int sell(const ApiClient& player, int gold, int price) {
        return player.call("BourseSell", object({{"smoney", gold}, {"srmb", price}})).ret;
    }
    static Json::Value newestLot(const ApiClient& player) {
        // Takes the first entry of the player's own list and wraps its id as the parameter that
        // both BourseBuy and BourseRecycle expect. Its callers have a single lot on offer.
        return object({{"sid", player.call("BourseMyList").data["bourselist"][0]["id"]}});
    }
    /// How many of two calls made at once succeed.
    static int race(const ApiClient& one, const ApiClient& other, const std::string& action,
                    const Json::Value& params) {
        // The async policy forces a second thread, so the two calls can overlap. The two results
        // add up to 0, 1 or 2, and 1 means that exactly one caller won.
        auto first = std::async(std::launch::async, [&] { return one.call(action, params).ok(); });
        const bool second = other.call(action, params).ok();
        return first.get() + second;
    }
};

TEST_F(EconomyTest, AChestALotAndAPrizePayOutOnce) {
    const ApiClient owner = newVip(1'000'000), one = newPlayer(), other = newPlayer();
    const int before = goldOf(one.uid) + goldOf(other.uid);
    const std::string seq = lockedChest(owner);
    EXPECT_THAT(seq, testing::MatchesRegex("[a-z0-9]{10}"));
    EXPECT_EQ(race(one, other, "SafeBoxGet", object({{"seq", seq}, {"passwd", kPassword}})), 1);
    // The same call by an owner succeeds while the chest is there, as in the test of the full
    // wallet. Here the race has already emptied it.
    EXPECT_FALSE(open(owner, seq, ""));

    sell(owner, 100'000, 8);
    const Json::Value lot = newestLot(owner);
    EXPECT_FALSE(owner.call("BourseBuy", lot).ok());
    EXPECT_FALSE(one.call("BourseRecycle", lot).ok());
    EXPECT_EQ(race(one, other, "BourseBuy", lot), 1);
    EXPECT_FALSE(owner.call("BourseRecycle", lot).ok());
    // Either player may win either race, so only their sum is known: 500,000 from the chest and
    // 100,000 from the lot.
    EXPECT_EQ(goldOf(one.uid) + goldOf(other.uid), before + 600'000);
    // 1,000,000 less the chest of 500,000, the lot of 100,000 and the lot's fee of 5% (5,000).
    EXPECT_EQ(goldOf(owner.uid), 395'000);

    // Both calls come from the same player, so this checks one account against itself rather than
    // two rivals.
    EXPECT_EQ(race(one, one, "ExchangeAward", object({{"award_id", 1}, {"mobile", "13800000000"}})), 1);
    advance(5min);
    EXPECT_EQ(one.call("AwardLog")["awardlogs"][0]["status"].asInt(), 2);
}

TEST_F(EconomyTest, AChestNeedsItsPasswordAndAKeyAndLocksAfterWrongTries) {
    const ApiClient owner = newVip(500'000), guest = newPlayer();
    const std::string seq = lockedChest(owner);
    EXPECT_EQ(countOf(owner.uid, Item::Lock), 2);
    EXPECT_FALSE(open(guest, seq, ""));
    setCount(guest.uid, Item::Key, 0);
    EXPECT_FALSE(open(guest, seq, kPassword));

    // With a key in hand, the refusals that follow are due to the password and the count of
    // misses, not to a missing key.
    setCount(guest.uid, Item::Key, 1);
    for (int i = 0; i < SafeBox::kAllowedMisses; ++i) EXPECT_FALSE(open(guest, seq, "00000000"));
    // The misses must survive a restart, or the guest could start guessing afresh. The right
    // password is therefore still refused afterwards, and the refused tries have cost no key.
    restart();
    ApiClient again(server());
    again.uid = guest.uid;
    again.skey = guest.skey;
    EXPECT_FALSE(open(again, seq, kPassword));
    EXPECT_EQ(countOf(guest.uid, Item::Key), 1);

    again.uid = owner.uid;
    again.skey = owner.skey;
    EXPECT_EQ(again.call("SafeBoxList")["safeboxlist"][0]["status"].asInt(), 4);
    // The misses shut out the guest but not the owner, who gets back the full 500,000 with no fee
    // taken.
    EXPECT_TRUE(open(again, seq, ""));
    EXPECT_EQ(goldOf(owner.uid), 500'000);
}

TEST_F(EconomyTest, ChestsKeepToTheLimitsOfTheLevel) {
    const auto create = [](const ApiClient& player, int gold) {
        return player.call("SafeBoxCreate", object({{"smoney", gold}})).ret;
    };
    const ApiClient vip = newVip(10'000'000), plain = newPlayer();
    setGold(plain.uid, 1'000'000);
    EXPECT_EQ(create(plain, 500'000), ret::kRefused);
    EXPECT_EQ(create(vip, -500'000), ret::kRefused);
    // One more than the 3,000,000 that is accepted for a single chest below.
    EXPECT_EQ(create(vip, 3'000'001), 303);
    // Takes 3,000,000 + 4 × 500,000 = 5,000,000 of the 10,000,000, so gold is left and the sixth
    // chest is refused for the number of chests alone.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(create(vip, i == 0 ? 3'000'000 : 500'000), 0);
    EXPECT_EQ(create(vip, 500'000), 300);

    const Json::Value lock = object({{"sid", 1}, {"passwd", kPassword}});
    // This player's one attempt to create a chest was refused, so no id can name a chest of its
    // own.
    EXPECT_FALSE(plain.call("SafeBoxUpgrade", lock).ok());
    setCount(vip.uid, Item::Lock, 0);
    EXPECT_FALSE(vip.call("SafeBoxUpgrade", lock).ok());
    EXPECT_EQ(vip.call("SafeBoxList")["safeboxlist"][0]["status"].asInt(), 0);
}

TEST_F(EconomyTest, AFullWalletRefusesGoldAndNothingIsLost) {
    const ApiClient giver = newVip(1'000'000), full = newPlayer();
    // With the wallet at the largest amount, any gold added would go past the limit.
    setGold(full.uid, kFull);
    const std::string seq = lockedChest(giver);
    sell(giver, 100'000, 8);
    EXPECT_FALSE(open(full, seq, kPassword));
    EXPECT_FALSE(full.call("BourseBuy", newestLot(giver)).ok());
    EXPECT_FALSE(giver.call("Transfer", object({{"tuid", full.uid}, {"tmoney", 10}})).ok());

    EXPECT_TRUE(open(giver, seq, ""));
    EXPECT_TRUE(giver.call("BourseRecycle", newestLot(giver)).ok());
    // Recycling gives back the fee as well: 395,000 + 500,000 + 100,000 + 5,000.
    EXPECT_EQ(goldOf(giver.uid), 1'000'000);
    // The refused purchase has not taken the price of 8 diamonds.
    EXPECT_EQ(countOf(full.uid, Item::Diamonds), 20);
}

TEST_F(EconomyTest, ATransferIsCheckedAndCostsItsFee) {
    const ApiClient giver = newVip(1'000'000), other = newPlayer();
    const auto transfer = [](const ApiClient& from, int to, int units) {
        return from.call("Transfer", object({{"tuid", to}, {"tmoney", units}})).ok();
    };
    // A unit is 10,000 gold. 9 is just under the 10 accepted below, and 100 would take all
    // 1,000,000 and leave nothing for the fee. 429,497 units are 4,294,970,000 gold, which would
    // wrap round to 2,704 in 32 bits and look affordable.
    for (const int units : {-10, 9, 100, 429'497}) EXPECT_FALSE(transfer(giver, other.uid, units)) << units;
    EXPECT_FALSE(transfer(giver, giver.uid, 10));
    EXPECT_FALSE(transfer(giver, 7, 10));
    // A new player's 200,000 gold would cover the 102,000, so it is not gold that is lacking.
    // Unlike the giver, this player has never paid.
    EXPECT_FALSE(transfer(other, giver.uid, 10));
    EXPECT_TRUE(transfer(giver, other.uid, 10));
    // 1,000,000 less the 100,000 sent and a fee of 2% (2,000). The receiver gets the full 100,000
    // on top of its first 200,000.
    EXPECT_EQ(goldOf(giver.uid), 898'000);
    EXPECT_EQ(goldOf(other.uid), 300'000);
}

TEST_F(EconomyTest, TheMarketNamesEachRefusal) {
    const ApiClient seller = newVip(124'999);
    EXPECT_EQ(sell(seller, 100'000, 0), 301);
    EXPECT_EQ(sell(seller, 123'456, 50), 301);
    // The lot and its fee come to 105,000, yet 124,999 is still too little: the seller must keep
    // some gold back.
    EXPECT_EQ(sell(seller, 100'000, 8), 303);
    // That is about 12,821 gold a diamond, against 12,500 for the 100,000 at 8 accepted below. The
    // seller could not afford this lot either, so the price is checked before the gold.
    EXPECT_EQ(sell(seller, 500'000, 39), 304);
    EXPECT_EQ(sell(newPlayer(), 100'000, 8), 305);
    publish(SeatChanged{seller.uid, 1});
    // The gold is as short as it was for 303, so the seat is checked before the gold.
    EXPECT_EQ(sell(seller, 100'000, 8), 306);
    publish(SeatChanged{seller.uid, 0});
    setGold(seller.uid, 1'000'000);
    // Five lots with fees take 525,000 and leave 475,000, so the sixth is refused for the number
    // of lots and not for gold.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sell(seller, 100'000, 8), 0);
    EXPECT_EQ(sell(seller, 100'000, 8), 302);
}

TEST_F(EconomyTest, BotsOfferLotsAndBuyOnlyFairOnes) {
    const ApiClient seller = newVip(1'000'000);
    EXPECT_EQ(seller.call("BourseList")["bourselist"].size(), 8);
    const int diamonds = countOf(seller.uid, Item::Diamonds);
    sell(seller, 100'000, 8);
    // At 12,000 gold a diamond, 105,000 gold costs 8.75 diamonds. A price of 8 loses on that and 9
    // gains, so a bot may take the first lot but not this one.
    sell(seller, 100'000, 9);
    advance(20s);
    EXPECT_EQ(countOf(seller.uid, Item::Diamonds), diamonds);
    advance(30s);
    EXPECT_EQ(countOf(seller.uid, Item::Diamonds), diamonds + 8);
}

TEST_F(EconomyTest, GoldFromTheShopCannotBeSoldToABotAtAProfit) {
    // The best package gives 12,000 gold a diamond, so this lot and its fee cost 437.5.
    const ApiClient seller = newVip(6'000'000);
    const int diamonds = countOf(seller.uid, Item::Diamonds);
    EXPECT_EQ(sell(seller, 5'000'000, 438), 0);
    // Longer than the 50 s within which a bot buys the fair lot in the test above. The offer
    // itself is accepted; it just finds no buyer.
    advance(60s);
    EXPECT_EQ(countOf(seller.uid, Item::Diamonds), diamonds);
}

TEST_F(EconomyTest, AHandWonEarnsVouchers) {
    const ApiClient player = newPlayer();
    publish(HandPlayed{player.uid, 2, true, {}});
    // Differs from the hand above in the flag alone. Had it earned vouchers too, the count would
    // be above 103.
    publish(HandPlayed{player.uid, 2, false, {}});
    EXPECT_EQ(countOf(player.uid, Item::Vouchers), 103);
}

}  // namespace
}  // namespace support
