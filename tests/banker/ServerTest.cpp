#include "support/server/ServerTest.h"

#include <gmock/gmock.h>

#include "server/banker/Room.h"

namespace standin::banker {
namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

TEST(BankerRulesTest, PayAsTheRulesOnScreenSay) {
    // Odds are multiples of the stake, negative for a loss. The low hex digit of a card is its
    // rank, so 0x31 is an ace and loses to the thirteen.
    EXPECT_THAT(dragonTigerDraw(0x0d, 0x31).odds, ElementsAre(1, -1, -1)) << "the ace is lowest";
    // Equal ranks make the middle area win eightfold and both sides lose.
    EXPECT_THAT(dragonTigerDraw(0x07, 0x37).odds, ElementsAre(-1, 8, -1));
    EXPECT_THAT(fishPrawnCrabDraw({6, 2, 6}).odds, ElementsAre(-1, 1, -1, -1, -1, 2));
    EXPECT_THAT(fishPrawnCrabDraw({1, 1, 1}).odds, ElementsAre(3, -1, -1, -1, -1, -1));

    const Hand straight{0x04, 0x15, 0x26};
    const Hand trips{0x09, 0x19, 0x29}, flush{0x32, 0x38, 0x3c}, sameStraight{0x14, 0x25, 0x06},
        pair{0x01, 0x11, 0x0a};
    // The winning hand sets the multiple: three of a kind takes 5 and a flush 3 from the banker,
    // while the banker's straight takes 2 from the hands it beats.
    EXPECT_THAT(tenThousandDraw(straight, {trips, flush, sameStraight, pair}).odds,
                ElementsAre(5, 3, -2, -2));
}

TEST(BankerRulesTest, NoDrawCostsMoreThanTheLiability) {
    // A fixed seed makes a failing round repeatable.
    Random random(1);
    for (const Rules& rules : allRules()) {
        for (int round = 0; round < 5000; ++round) {
            Counts totals(rules.areas());
            // The first factor empties about half of the areas, so lone bets are tried as well as
            // mixed ones.
            for (int& count : totals) count = random.between(0, 1) * random.between(1, 9);
            // Bets are accepted on the strength of liability, so a draw that cost more could leave
            // the payer short.
            ASSERT_LE(gainOf(totals, rules.draw(Deck(random), random)), rules.liability(totals))
                << rules.name;
        }
    }
}

class BankerServerTest : public support::ServerTest {
protected:
    static constexpr auto kRound = Room::kBettingTime + Room::kResultTime;

    /// The "err_code", or 0 for a bet that was taken.
    static int bet(support::FramePeer& peer, int area, int count) {
        // The count is in units of 20,000 gold, as the balances below show.
        const support::Messages answers = peer.ask(kBet, object({{"type_id", area}, {"count", count}}));
        return answers.has(kBetTaken) ? 0 : answers.last(kBetRefused)["err_code"].asInt();
    }

    const support::ApiClient player = newPlayer();
};

TEST_F(BankerServerTest, RefusesBetsThatAreMalformedLateOrCouldNotBePaid) {
    // One short of 200,000, which is five times two units. A first unit risks 100,000 and is
    // taken; a second would need exactly the missing piece of gold.
    setGold(player.uid, 199'999);
    support::FramePeer link = connect(player, "wanren");
    // Code 1 stands for a bet that is malformed or not allowed at the moment, code 2 for too
    // little gold.
    EXPECT_EQ(bet(link, 4, 1), 1);
    EXPECT_EQ(bet(link, -1, 1), 1);
    EXPECT_EQ(bet(link, 0, -5), 1);
    EXPECT_EQ(bet(link, 0, 25), 2);
    EXPECT_EQ(bet(link, 0, 1), 0);
    EXPECT_EQ(bet(link, 1, 1), 2) << "five times 40,000 is more than the player has";
    EXPECT_EQ(goldOf(player.uid), 179'999);

    // The banker's three kings beat every door five times over.
    run([](Context& context) { context.dealer.rig("wanren", {0x0d, 0x1d, 0x2d, 0x02, 0x14, 0x29}); });
    advance(Room::kBettingTime);
    const Json::Value result = link.take().last(kRoundEnded);
    EXPECT_EQ(result["win"], 2);
    // The loss is reported as a positive amount, and win tells its direction. The 20,000 already
    // staked counts towards it, so the balance drops by another 80,000 to 99,999.
    EXPECT_EQ(result["player_win"], 100'000);
    EXPECT_EQ(goldOf(player.uid), 99'999);
    EXPECT_EQ(bet(link, 0, 1), 1);
}

TEST_F(BankerServerTest, ANewPlayersGoldCoversTheSmallChipsOnly) {
    support::FramePeer link = connect(player, "wanren");
    EXPECT_EQ(bet(link, 0, 5), 2) << "100,000 could cost 500,000";
    EXPECT_EQ(bet(link, 0, 1), 0);
    EXPECT_EQ(goldOf(player.uid), 180'000);
}

TEST_F(BankerServerTest, GoldPutAwayAfterTheBetLimitsTheWinAsItDoesTheLoss) {
    setGold(player.uid, 100'000);
    support::FramePeer link = connect(player, "wanren");
    EXPECT_EQ(bet(link, 0, 1), 0);
    // Only the stake of 20,000 is left to lose, so the win is held to 20,000 too. Uncapped, stake
    // and win would have returned 120,000.
    setGold(player.uid, 0);
    run([](Context& context) { context.dealer.rig("wanren", {0x02, 0x14, 0x29, 0x0d, 0x1d, 0x2d}); });
    advance(Room::kBettingTime);
    EXPECT_EQ(goldOf(player.uid), 40'000) << "three kings would have paid five times over";
}

TEST_F(BankerServerTest, ABankerBacksEveryBetAndIsUnseatedAfterATurn) {
    const support::ApiClient bettor = newPlayer();
    setGold(player.uid, 5'000'000);
    setGold(bettor.uid, 5'000'000);
    configure("longhudou_down_money", 0);
    support::FramePeer bank = connect(player, "longhudou");
    support::FramePeer link = connect(bettor, "longhudou");
    EXPECT_TRUE(bank.ask(kApply).has(kQueue));
    // An applicant takes the bank at a round's change, not at once.
    advance(kRound);
    EXPECT_EQ(bank.take().last(kNewBanker)["uid"], player.uid);

    EXPECT_EQ(bet(bank, 0, 1), 1);
    // Twenty-five units are 500,000, and at eight to one they tie up 4,000,000 of the banker's
    // 5,000,000. The same bet again would exceed it, although the bettor has gold enough.
    EXPECT_EQ(bet(link, 1, 25), 0);
    EXPECT_EQ(bet(link, 1, 25), 1) << "a tie would cost 8,000,000";
    EXPECT_EQ(goldOf(player.uid), 1'000'000) << "the rest is set aside";

    // Stops one round before the turn is over, so the next advance shows the exact round in which
    // the banker changes.
    advance(kRound * (Bank::kRoundsPerTurn - 1));
    EXPECT_FALSE(bank.take().has(kNewBanker));
    advance(kRound);
    EXPECT_NE(bank.take().last(kNewBanker)["uid"], player.uid);
}

TEST_F(BankerServerTest, StepsThatAreNotStoredStakeAndPayNothingAndTheRoundsGoOn) {
    setGold(player.uid, 10'000'000);
    support::FramePeer link = connect(player, "longhudou");
    std::int64_t gold = goldOf(player.uid), stored = 0;
    *failEvery = 3;
    int rounds = 0;
    for (int tick = 0; tick < 1000 && rounds < 4; ++tick) {
        // Sent without waiting for an answer, because a step that fails to be stored may not
        // confirm the bet.
        link.send(kBet, object({{"type_id", 0}, {"count", 1}}));
        advance(500ms);
        for (const Json::Value& message : link.take().all) {
            // Unconfirmed bets are left out, and the announced stake must match this sum exactly.
            if (message["cmd"] == kBetTaken) stored += kChipUnit;
            if (message["cmd"] != kRoundEnded) continue;
            ++rounds;
            ASSERT_EQ(message["player_ori"].asInt64(), stored) << "round " << rounds;
            const std::int64_t paid = message["player_win"].asInt64();
            // A win's amount includes the returned stake, so the stake is taken off again; a loss
            // is the full cost. With 60,000 staked, a payment of 120,000 adds 60,000.
            gold += message["win"] == 1 ? paid - stored : message["win"] == 2 ? -paid : 0;
            // Failures are switched off while the balance and the stakes are read, so the reads
            // themselves cannot fail, and come back on afterwards.
            stored = 0;
            *failEvery = 0;
            ASSERT_EQ(goldOf(player.uid), gold) << "round " << rounds;
            EXPECT_EQ(run([](Context& context) {
                          return context.db.number("SELECT count(*) FROM stakes WHERE pot LIKE 'longhudou%'");
                      }),
                      0);
            *failEvery = 3;
        }
    }
    // Tells four finished rounds from a loop that ran out of ticks because the rounds had stalled.
    EXPECT_EQ(rounds, 4);
}

TEST_F(BankerServerTest, GivesAStakeBackAfterAKill) {
    const int before = goldOf(player.uid);
    {
        // The inner block closes the connection before the server goes down.
        support::FramePeer link = connect(player, "yuxiaxie");
        EXPECT_EQ(bet(link, 5, 5), 0);
    }
    restart();
    EXPECT_EQ(goldOf(player.uid), before);
}

}  // namespace
}  // namespace standin::banker
