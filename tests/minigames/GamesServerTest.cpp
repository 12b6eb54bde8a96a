/*
 * Checks the slot machine's and the hand lottery's rules on the server, where slot plays are API
 * calls and lottery bets are messages over a connection. Hands are rigged beforehand, and the
 * expected gold is the starting 5,000,000 less stakes plus prizes. Together the tests cover naming
 * a hand, paying it once, refusing bad input, and what becomes of open games and of winners who
 * have left.
 */
#include "server/minigames/HandLottery.h"
#include "server/minigames/Slots.h"
#include "support/server/ServerTest.h"

namespace standin {
namespace {

TEST(SlotHandTest, NamesEachHand) {
    constexpr int kLuckySuit = 2;
    // The high digit of a card is its suit and the low digit its rank, so cards 0x2_ are lucky
    // here. Better hands come first: 0x24, 0x14, 0x29 holds two lucky cards but is a pair, and
    // 2-3-5 in a single suit is a flush, not a dragon.
    const std::pair<Hand, SlotHand> cases[] = {
        {{0x01, 0x11, 0x21}, SlotHand::Aces},          {{0x0d, 0x1d, 0x2d}, SlotHand::Trips},
        {{0x04, 0x05, 0x06}, SlotHand::StraightFlush}, {{0x22, 0x13, 0x25}, SlotHand::Dragon},
        {{0x04, 0x15, 0x06}, SlotHand::Straight},      {{0x22, 0x23, 0x25}, SlotHand::Flush},
        {{0x24, 0x14, 0x29}, SlotHand::Pair},          {{0x24, 0x17, 0x29}, SlotHand::TwoLucky},
        {{0x24, 0x17, 0x19}, SlotHand::OneLucky},      {{0x04, 0x17, 0x19}, SlotHand::Nothing},
    };
    for (const auto& [cards, hand] : cases) EXPECT_EQ(slotHandOf(cards, kLuckySuit), hand);
}

class GamesServerTest : public support::ServerTest {
protected:
    static constexpr int kGold = 5'000'000;

    GamesServerTest() { setGold(player.uid, kGold); }

    void rig(const std::string& game, const std::vector<Card>& cards) {
        run([&](Context& context) { context.dealer.rig(game, cards); });
    }
    bool startSlot(int bet) { return player.call("SlotStart", object({{"bet", bet}})).ok(); }
    bool changeCard(int index) { return player.call("SlotChange", object({{"index", index}})).ok(); }
    static bool bet(support::FramePeer& link, int type, int count) {
        return link.ask(HandLottery::kBet, object({{"type_id", type}, {"count", count}}))
            .has(HandLottery::kBetTaken);
    }

    const support::ApiClient player = newPlayer();
};

TEST_F(GamesServerTest, EachSlotGameIsPaidOnce) {
    rig("slot", {0x01, 0x11, 0x21});
    // Rigged hands wait their turn, so the aces go to the first game and the straight to the
    // second.
    rig("slot", {0x04, 0x15, 0x06});
    ASSERT_TRUE(startSlot(10'000));
    ASSERT_TRUE(startSlot(10'000));
    // Starting again settles the game left open: its aces pay forty times the stake of 10,000.
    EXPECT_EQ(goldOf(player.uid), kGold - 20'000 + 400'000) << "the abandoned game is settled";

    // A repeated SlotEnd reports the same 40,000, but the gold below has grown by it once, so a
    // client may safely ask again.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(player.call("SlotEnd")["add_money"].asInt(), 40'000);
    EXPECT_FALSE(changeCard(0));
    EXPECT_EQ(goldOf(player.uid), kGold - 20'000 + 440'000);
}

TEST_F(GamesServerTest, RefusesMalformedPlaysAndReturnsOpenStakesAfterARestart) {
    for (const int amount : {0, -10'000, 15'000, 210'000}) EXPECT_FALSE(startSlot(amount)) << amount;
    for (const int ratio : {0, -1, 3}) EXPECT_FALSE(player.call("Lottery", object({{"ratio", ratio}})).ok());
    EXPECT_FALSE(player.call("SlotEnd").ok());

    ASSERT_TRUE(startSlot(10'000));
    // A refused index must not use up one of the three changes, which all succeed afterwards.
    for (const int index : {-1, 3}) EXPECT_FALSE(changeCard(index));
    for (const int index : {0, 1, 2}) EXPECT_TRUE(changeCard(index));
    EXPECT_FALSE(changeCard(0));
    // 10,000 for the stake and 30,000 for the three changes. The restart gives back both, since
    // the game was never ended.
    EXPECT_EQ(goldOf(player.uid), kGold - 40'000);
    restart();
    EXPECT_EQ(goldOf(player.uid), kGold);
}

TEST_F(GamesServerTest, TheLotteryTakesOneTypeUpToTheLimitAndPaysAbsentWinners) {
    support::FramePeer link = connect(player, "caipiao");
    EXPECT_FALSE(bet(link, 7, 1));
    EXPECT_FALSE(bet(link, 6, -1));
    // Leaves room for one more bet. The next is refused for its type although it would fit, and
    // the one after for its count, as two exceed the limit.
    EXPECT_TRUE(bet(link, 6, HandLottery::kMostBets - 1));
    EXPECT_FALSE(bet(link, 5, 1));
    EXPECT_FALSE(bet(link, 6, 2));
    // The winner is gone before the draw, so the prize has to reach the account without a
    // connection.
    link.close();

    rig("caipiao", {0x02, 0x13, 0x25});
    advance(HandLottery::kBettingTime);
    EXPECT_GT(goldOf(player.uid), kGold) << "2-3-5 is a high card here";
    support::FramePeer late = connect(player, "caipiao");
    // A bet that would be valid during betting, refused because the betting time has run out.
    EXPECT_FALSE(bet(late, 6, 1));
}

}  // namespace
}  // namespace standin
