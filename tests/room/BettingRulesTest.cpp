/*
 * Tests the betting rules as plain functions of a TableState, with no scene or server. tableIn
 * turns a short Situation into a table, and each test changes the one or two values that its rule
 * depends on. The button rules take the controls as they were and return the new ones, so the
 * tests also vary the state before. The rest covers costs, automatic calls, rivals for a compare,
 * all-in stakes and the chips of the pot.
 */
#include "room/BettingRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace cardhall {
namespace {

using namespace bets;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMe = 3, kOther = 4;

// The defaults describe an own turn in round 3 with two opponents and unseen cards. Designated
// initializers must follow the order of these fields, so a new field's place matters.
struct Situation {
    int turn = kMe;
    int round = 3;
    int bet = 100;
    int opponents = 2;
    int see = 0;
    int betting = 1;
    int allin = 0;
};

/// A junior table that allows comparing from round 3 and ends at round 20.
TableState tableIn(const Situation& now) {
    // Opponents sit down from seat 4 on and wrap around: two of them take seats 4 and 0. Too many
    // would wrap onto the own seat.
    TableState table;
    table.seatid = kMe;
    table.raiseChips = *rules::raiseLevels(0);
    table.min_round = 3;
    table.max_round = 20;
    table.cur_seat = now.turn;
    table.cur_round = now.round;
    table.cur_bet = now.bet;
    table.allin = now.allin;
    table.ownSeat().see = now.see;
    table.ownSeat().betting = now.betting;
    for (int i = 0; i < now.opponents; ++i) table.seatPlayers[(kOther + i) % kSeatCount].betting = 1;
    return table;
}

// All-in needs a single opponent and a round from 3 to 20. Call and raise end with round 20, a bet
// of 1000 leaves no higher level to raise to, and having looked removes the see button.
TEST(BettingRules, ATurnEnablesTheseButtons) {
    const struct {
        const char* when;
        Situation now;
        BetButtons enabled;
    } kCases[] = {
        {"too early to compare", {.round = 2, .opponents = 1}, kCall | kRaise | kSee | kFold},
        {"three players", {}, kAll & ~kAllIn},
        {"two players", {.opponents = 1}, kAll},
        {"having looked", {.see = 1}, kCall | kRaise | kCompare | kFold},
        {"at the top level", {.bet = 1000}, kCall | kCompare | kSee | kFold},
        {"in the last round", {.round = 20, .opponents = 1}, kCompare | kSee | kFold | kAllIn},
        {"past the last round", {.round = 21, .opponents = 1}, kCompare | kSee | kFold},
        {"facing an all-in", {.opponents = 1, .allin = 1}, kSee | kFold | kAllIn},
        {"out of turn", {.turn = kOther}, kSee | kFold},
        {"out of turn, having looked", {.turn = kOther, .see = 1}, kFold},
        {"waiting for the answer to an all-in", {.turn = kOther, .opponents = 1, .allin = 1}, kNone},
    };
    for (const auto& row : kCases) {
        const Controls expected{
            .enabled = row.enabled, .betsShown = true, .tipsShown = false, .propEnabled = true};
        // Starting from no buttons and from all of them shows that a turn sets every button
        // afresh.
        for (BetButtons before : {kNone, kAll}) {
            EXPECT_EQ(rules::afterTurn(tableIn(row.now), {.enabled = before}), expected) << row.when;
        }
    }
}

// A seat that is not betting loses its buttons, bets and props at once, whether a turn or a
// snapshot reports it.
TEST(BettingRules, AnOnlookerGetsTipsInPlaceOfButtons) {
    const TableState table = tableIn({.turn = kOther, .betting = 0});
    const Controls playing{.betsShown = true, .tipsShown = false, .propEnabled = true};
    const Controls watching{.betsShown = false, .tipsShown = true, .propEnabled = false};
    EXPECT_EQ(rules::afterTurn(table, playing), watching);
    EXPECT_EQ(rules::afterSnapshot(table, playing), watching);
}

// Unlike afterTurn, a snapshot carries the all-in button over: with one opponent it stays off if
// it was off and on if it was on.
TEST(BettingRules, ASnapshotLeavesAllInAsItWasInTheOwnTurn) {
    const TableState own = tableIn({.opponents = 1});
    EXPECT_EQ(rules::afterSnapshot(own, {.enabled = kNone}).enabled, kAll & ~kAllIn);
    EXPECT_EQ(rules::afterSnapshot(own, {.enabled = kAllIn}).enabled, kAll);
    EXPECT_EQ(rules::afterSnapshot(tableIn({.round = 20}), {.enabled = kNone}).enabled,
              kCompare | kSee | kFold);
    EXPECT_EQ(rules::afterSnapshot(tableIn({.turn = kOther}), {}).enabled, kSee | kFold);
}

// A player who has looked pays double, so a bet of 500 costs 1000 and needs at least 1001.
TEST(BettingRules, TheGoldMustExceedTheCost) {
    EXPECT_FALSE(rules::canAfford({.money = 500}, 500));
    EXPECT_TRUE(rules::canAfford({.money = 501}, 500));
    EXPECT_FALSE(rules::canAfford({.see = 1, .money = 1000}, 500));
    EXPECT_TRUE(rules::canAfford({.see = 1, .money = 1001}, 500));
    // Doubling INT_MAX in an int would overflow, and a wrapped negative cost would look
    // affordable.
    EXPECT_FALSE(rules::canAfford({.see = 1, .money = 1000}, INT_MAX));
}

TEST(BettingRules, TheAutomaticCallWaitsForAnOrdinaryOwnTurn) {
    const auto calls = [](const Situation& now) {
        TableState table = tableIn(now);
        table.autoCall = true;
        return rules::callsAutomatically(table);
    };
    // The base case calls; each line below breaks one condition, and the last one leaves autoCall
    // off.
    EXPECT_TRUE(calls({}));
    EXPECT_FALSE(calls({.turn = kOther}));
    EXPECT_FALSE(calls({.round = 20}));
    EXPECT_FALSE(calls({.betting = 0}));
    EXPECT_FALSE(calls({.allin = 1}));
    EXPECT_FALSE(rules::callsAutomatically(tableIn({})));
}

// Opponents hold seats 4, 0 and 1, which are positions 1, 2 and 3 seen from seat 3. The ban on
// seat 0 removes position 2, while the ban on the own seat changes nothing.
TEST(BettingRules, ACompareBanProtectsItsOwnerAlone) {
    TableState table = tableIn({.opponents = 3});
    table.ownSeat().jinbis = 5;
    table.seatPlayers[0].jinbis = 1;
    EXPECT_THAT(rules::comparablePositions(table), ElementsAre(1, 3));
}

TEST(BettingRules, AnAllInIsTheLeastOfBothPursesAndTheLimit) {
    const auto stake = [](int own, int opponent) {
        // No opponents are filled in, so seat 1, set by hand below, is the only rival to be found.
        TableState table = tableIn({.opponents = 0});
        table.ownSeat().money = own;
        table.seatPlayers[1] = {.seatid = 1, .betting = 1, .money = opponent};
        EXPECT_EQ(rules::allInOpponent(table), 1);
        return rules::allInStake(table);
    };
    EXPECT_EQ(stake(50'000, 30'000), 30'000);
    EXPECT_EQ(stake(1'500, 30'000), 1'500);
    EXPECT_EQ(stake(90'000, 90'000), 40'000);

    const TableState alone = tableIn({.opponents = 0});
    // With no rival a seat number still comes back, so it proves nothing by itself; the stake of 0
    // does.
    EXPECT_EQ(rules::allInOpponent(alone), 2);
    EXPECT_EQ(rules::allInStake(alone), 0);
}

TEST(BettingRules, ThePotIsRebuiltFromTheCurrentBetDownwards) {
    TableState table = tableIn({.bet = 500});
    table.total_bet = 2'350;
    // 2'350 is 4 x 500 and 1 x 300; the last 50 is less than the smallest chip and is left out.
    EXPECT_THAT(rules::potHeap(table), ElementsAre(ChipStack{500, 4}, ChipStack{300, 1}));
    table.cur_bet = 123;
    // 123 is not a chip, so the heap starts at the next level below: 23 x 100.
    EXPECT_THAT(rules::potHeap(table), ElementsAre(ChipStack{100, 23}));
    table.total_bet = INT_MAX;
    EXPECT_THAT(rules::potHeap(table), ElementsAre(ChipStack{100, rules::kTallestStack}));
}

TEST(BettingRules, WithoutRaiseLevelsThereAreNoChips) {
    TableState table = tableIn({});
    table.total_bet = 5'000;
    table.raiseChips = {};
    EXPECT_THAT(rules::potHeap(table), IsEmpty());
    EXPECT_EQ(rules::topChips(table, 5'000, 2).count, 0);
    // Valid indexes run from 0 to 4, and the values on either side give an empty optional.
    EXPECT_FALSE(rules::raiseLevels(-1));
    EXPECT_FALSE(rules::raiseLevels(5));
}

}  // namespace
}  // namespace cardhall
