/*
 * Exercises the bonus, relief, pet, payment and lucky-bag actions by calling the server's API
 * directly, with no game screen involved. One freshly registered player serves a whole test, and
 * the helpers empty a balance before acting, so the balance they return is the payout alone. A day
 * passes by restarting the server with a pause and logging in again, after which the tests read
 * either the login reply or the next claim.
 */
#include "support/server/ServerTest.h"

namespace support {
namespace {

using namespace standin;

class ActivityLimits : public ServerTest {
protected:
    ActivityLimits() { player.adopt(made); }

    ApiReply logInAfter(std::chrono::hours pause) {
        // The client is rebuilt from server() after the restart, and the credentials from
        // AutoRegister bring back the same player.
        restart(pause);
        player = ApiClient(server());
        const ApiReply login = player.call(
            "Login", object({{"user", made["user"].asText()}, {"password", made["password"].asText()}}));
        player.adopt(login);
        return login;
    }
    int goldFrom(const std::string& action) {
        setGold(player.uid, 0);
        player.call(action);
        return goldOf(player.uid);
    }
    int diamondsFor(int yuan) {
        setCount(player.uid, Item::Diamonds, 0);
        player.pay(yuan);
        return countOf(player.uid, Item::Diamonds);
    }

    ApiClient player{server()};
    // Initialised by a call on player, so player has to stay declared above it.
    const ApiReply made = player.callSigned("AutoRegister");
};

TEST_F(ActivityLimits, TheBonusComesOnceADayAndClimbsToTheSeventh) {
    player.pay(6);  // VIP 1
    for (const int reward : {5000, 8000, 10000, 15000, 20000, 30000, 50000, 50000}) {
        EXPECT_EQ(goldFrom("LoginReward"), reward + 2000);
        EXPECT_EQ(goldFrom("LoginReward"), 0);
        EXPECT_EQ(logInAfter(24h)["is_get"].asInt(), 0);
    }
}

TEST_F(ActivityLimits, ReliefIsForTheBrokeAndStartsAnewEachDay) {
    // At 2001 gold relief is refused although none has been taken that day. goldFrom() then
    // empties the purse, which makes the claims below eligible.
    setGold(player.uid, 2001);
    EXPECT_FALSE(player.call("BrokeGet").ok());
    for (const int relief : {10000, 10000, 10000, 0}) EXPECT_EQ(goldFrom("BrokeGet"), relief);
    logInAfter(24h);
    EXPECT_EQ(goldFrom("BrokeGet"), 10000);
}

TEST_F(ActivityLimits, ThePetMakesGoldEveryTwoHoursKeepsADaysWorthAndGrows) {
    EXPECT_EQ(goldFrom("PetGet"), 500);
    EXPECT_EQ(player.call("PetGet").ret, 302);
    // After 72 hours the pet pays 6000, which is twelve two-hour portions of 500, so one day's
    // worth. The last two pauses are equally long but pay 500 and then 1000, which shows the
    // growth.
    for (const auto& [pause, gold] : {std::pair(2h, 500), {4h, 1000}, {72h, 6000}, {2h, 500}, {2h, 1000}}) {
        logInAfter(pause);
        EXPECT_EQ(goldFrom("PetGet"), gold);
    }
}

TEST_F(ActivityLimits, OnlyTheDaysFirstLargePaymentWithinThePeriodIsDoubled) {
    player.pay(1);  // a first payment has a bonus of its own
    EXPECT_EQ(diamondsFor(29), 29);
    EXPECT_EQ(diamondsFor(30), 60);
    EXPECT_EQ(diamondsFor(30), 30);
    logInAfter(24h);
    configure("pay_event_end", "2021-01-01");
    // The undoubled payment outside the period does not use up the day's doubling, so the same
    // amount counts twice once the period is open again.
    EXPECT_EQ(diamondsFor(30), 30);
    configure("pay_event_end", "2099-01-01");
    EXPECT_EQ(diamondsFor(30), 60);
}

TEST_F(ActivityLimits, PaymentsWithinThePeriodAddUpToDrawsWhosePrizesAreCredited) {
    configure("lottery_times_end", "2021-01-01");
    player.pay(50);
    configure("lottery_times_end", "2099-01-01");
    // Ten buy a draw, so neither payment of 6 is enough alone, but the 12 together give one draw.
    // Had the earlier 50 counted, the last call would still find a draw instead of answering 302.
    player.pay(6);
    player.pay(6);
    // Declarators are initialised from left to right, so the balances are read before the draw
    // changes them.
    const ApiReply before = player.call("HeartBeat"), prize = player.call("LotteryTimesGet");
    const char* key =
        std::array{"money", "huanpai", "jinbi", "fanbei4", "fanbei8", "tiren"}.at(prize["type"].asInt());
    EXPECT_GT(prize["num"].asInt(), 0);
    EXPECT_EQ(player.call("HeartBeat")[key].asInt(), before[key].asInt() + prize["num"].asInt());
    EXPECT_EQ(player.call("LotteryTimesGet").ret, 302);
}

TEST_F(ActivityLimits, ABagPaysAgainOnItsSeventhAndFourteenthDayInARow) {
    logInAfter(24h);  // days before the bag do not count
    EXPECT_FALSE(player.call("LuckyBagGet", object({{"bseq", "no-such-code"}})).ok());
    EXPECT_TRUE(player.call("LuckyBagGet", object({{"bseq", "cardhall666"}})).ok());
    for (int day = 2; day <= 15; ++day) {
        // With the purse emptied before the login, the money in its reply is what the bag paid.
        // The day of redeeming is day 1, hence the start at 2.
        setGold(player.uid, 0);
        EXPECT_EQ(logInAfter(24h)["money"].asInt(), day == 7 ? 160'000 : day == 14 ? 660'000 : 0) << day;
    }
}

}  // namespace
}  // namespace support
