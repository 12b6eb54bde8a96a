/*
 * Works out from the table state which bet buttons are on, who can be compared with, how much an
 * all-in stakes and which chips stand for an amount. Nothing here changes the table: the functions
 * read it and return new values, which the caller applies. The two rules for the controls build on
 * the same helpers and end with the round limit, so that it overrides whatever they enabled
 * before. Screen positions become seats through seatAt(), relative to the own seat.
 */
#include "room/BettingRules.h"

#include <algorithm>

#include "room/SeatLayout.h"

namespace cardhall::rules {
namespace {

using namespace bets;

// Indexed by venue. Each row must ascend, since back() is taken as the top level and potHeap()
// walks from higher chips to lower ones.
constexpr RaiseLevels kLevelsByVenue[] = {
    {100, 300, 500, 800, 1000},           {500, 1500, 2500, 4000, 5000},   {1000, 3000, 5000, 8000, 10000},
    {10000, 30000, 50000, 80000, 100000}, {1000, 3000, 5000, 8000, 10000},
};

constexpr int kEliteVenue = 4, kEliteBlindRounds = 10;

const PlayerModel& playerAt(const TableState& table, int position) {
    return table.seatPlayers[seatAt(position, table.seatid)];
}

bool isOwnTurn(const TableState& table) {
    return table.cur_seat == table.seatid;
}

/// What a player in the hand may do at any time.
BetButtons outOfTurn(const TableState& table) {
    return table.ownSeat().see == 1 ? kFold : kFold | kSee;
}

/// All-in aside.
BetButtons inTurn(const TableState& table) {
    BetButtons enabled = outOfTurn(table) | kCall;
    // At the top level there is nothing left to raise to.
    if (table.cur_bet < table.raiseChips.back()) enabled |= kRaise;
    if (table.cur_round >= table.min_round) enabled |= kCompare;
    return enabled;
}

bool mayGoAllIn(const TableState& table) {
    // Both ends count. At cur_round == max_round the limit takes Call and Raise away, but all-in
    // stays possible.
    return table.getBetting() == 2 && table.cur_round >= table.min_round &&
           table.cur_round <= table.max_round;
}

}  // namespace

std::optional<RaiseLevels> raiseLevels(int venue) {
    if (venue < 0 || venue >= std::ssize(kLevelsByVenue)) return std::nullopt;
    return kLevelsByVenue[venue];
}

bool mayLook(int venue, int round) {
    return venue != kEliteVenue || round >= kEliteBlindRounds;
}

bool canAfford(const PlayerModel& player, int amount) {
    // Widened before doubling, so that a large amount cannot overflow an int. For an amount of 500
    // a player who has looked needs at least 1001 gold, as 1000 does not exceed it.
    return player.money > std::int64_t{amount} * (player.see == 1 ? 2 : 1);
}

Controls afterTurn(const TableState& table, Controls controls) {
    const bool inHand = table.ownSeat().betting == 1;
    const bool ownTurn = isOwnTurn(table);
    controls.propEnabled = inHand;
    controls.betsShown = inHand || ownTurn;
    if (inHand) {
        controls.tipsShown = false;
        controls.enabled = ownTurn ? inTurn(table) | (mayGoAllIn(table) ? kAllIn : kNone) : outOfTurn(table);
        // Against an all-in, the own turn leaves at most See, Fold and All-in; out of turn, even
        // those go below.
        if (table.allin == 1) controls.enabled &= ~(kCall | kRaise | kCompare);
    } else if (!ownTurn) {
        controls.tipsShown = true;
    }
    if (table.allin == 1 && !ownTurn) controls.enabled = kNone;
    controls.enabled &= ~barredByRoundLimit(table);
    return controls;
}

Controls afterSnapshot(const TableState& table, Controls controls) {
    const bool inHand = table.ownSeat().betting == 1;
    const bool ownTurn = isOwnTurn(table);
    controls.propEnabled = inHand;
    controls.betsShown = inHand || ownTurn;
    controls.tipsShown = !ownTurn;
    // Unlike afterTurn(), this does not work all-in out anew: the button stays on only if it
    // already was.
    if (inHand) controls.enabled = ownTurn ? inTurn(table) | (controls.enabled & kAllIn) : outOfTurn(table);
    controls.enabled &= ~barredByRoundLimit(table);
    return controls;
}

BetButtons barredByRoundLimit(const TableState& table) {
    return table.cur_round >= table.max_round ? kCall | kRaise : kNone;
}

bool callsAutomatically(const TableState& table) {
    // Stops at the same round at which barredByRoundLimit() takes Call away.
    return table.autoCall && table.allin == 0 && isOwnTurn(table) && table.ownSeat().betting == 1 &&
           table.cur_round < table.max_round;
}

std::vector<int> comparablePositions(const TableState& table) {
    std::vector<int> positions;
    for (int position = 1; position < kSeatCount; ++position) {
        const PlayerModel& player = playerAt(table, position);
        if (player.betting == 1 && player.jinbis < 1) positions.push_back(position);
    }
    return positions;
}

int allInOpponent(const TableState& table) {
    // The last position is taken without a test, so a caller that needs an opponent in the hand
    // must check, as allInStake() does.
    int position = 1;
    while (position < kSeatCount - 1 && playerAt(table, position).betting != 1) ++position;
    return seatAt(position, table.seatid);
}

int allInStake(const TableState& table) {
    const PlayerModel& opponent = table.seatPlayers[allInOpponent(table)];
    // With a top level of 1000 and 20 rounds the limit is 40000; purses of 30000 and 55000 then
    // give a stake of 30000. An opponent out of the hand counts as 0, and a negative purse ends as
    // 0 too.
    const std::int64_t limit = std::int64_t{2} * table.raiseChips.back() * table.max_round;
    const int shorterPurse = std::min(table.ownSeat().money, opponent.betting == 1 ? opponent.money : 0);
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(limit, shorterPurse)));
}

ChipStack stackOf(int value, std::int64_t count) {
    return {value, static_cast<int>(std::clamp<std::int64_t>(count, 0, kTallestStack))};
}

ChipStack topChips(const TableState& table, int amount, int ratio) {
    const int top = table.raiseChips.back();
    // Divides first, so only whole chips are multiplied: 2500 at a top level of 1000 and a ratio
    // of 2 gives 4 chips, not 5. A top level of 0 gives none instead of dividing by zero.
    return stackOf(top, top > 0 ? std::int64_t{ratio} * (amount / top) : 0);
}

std::vector<ChipStack> potHeap(const TableState& table) {
    const RaiseLevels& levels = table.raiseChips;
    const auto current = std::ranges::find(levels, table.cur_bet);
    std::vector<ChipStack> heap;
    int rest = table.total_bet;
    // Starts at the lowest level when the current bet is no level. With levels 100, 300, 500, 800
    // and 1000, a bet of 500 and a pot of 1700, the heap is three 500s and two 100s; the remaining
    // 200 is too small for a 300. What is less than the lowest level is not shown.
    for (auto i = current == levels.end() ? 0 : current - levels.begin(); i >= 0; --i) {
        if (levels[i] <= 0 || rest < levels[i]) continue;
        heap.push_back(stackOf(levels[i], rest / levels[i]));
        rest %= levels[i];
    }
    return heap;
}

}  // namespace cardhall::rules
