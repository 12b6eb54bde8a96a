/// What the client decides before it bets: which buttons are on, what can be afforded, whom to compare with
/// and which chips stand for an amount. The server decides everything else.
#pragma once

#include <optional>
#include <vector>

#include "core/model/TableState.h"

namespace cardhall {

/// A set of bet buttons: `bets::kCall | bets::kFold`.
using BetButtons = unsigned;

namespace bets {
inline constexpr BetButtons kCall = 1, kRaise = 2, kCompare = 4, kSee = 8, kFold = 16, kAllIn = 32;
inline constexpr BetButtons kNone = 0, kAll = 63;
}  // namespace bets

/// What a turn changes at the foot of the table.
struct Controls {
    BetButtons enabled = bets::kAll;
    bool betsShown = false;
    bool tipsShown = true;
    bool propEnabled = false;

    bool operator==(const Controls&) const = default;
};

using RaiseLevels = decltype(TableState::raiseChips);

struct ChipStack {
    int value = 0;
    int count = 0;

    bool operator==(const ChipStack&) const = default;
};

namespace rules {

/// However much a message speaks of, a stack has no more chips than this.
inline constexpr int kTallestStack = 200;

/// Lowest first; nothing for a number that is no venue.
std::optional<RaiseLevels> raiseLevels(int venue);
/// The elite room plays blind until round 10.
bool mayLook(int venue, int round);
/// The gold must exceed the amount, or twice the amount once the player has looked.
bool canAfford(const PlayerModel& player, int amount);

/// The controls after a change of turn, and after a snapshot taken in mid-hand.
Controls afterTurn(const TableState& table, Controls controls);
Controls afterSnapshot(const TableState& table, Controls controls);
/// Raise and call, once the last round is reached.
BetButtons barredByRoundLimit(const TableState& table);
bool callsAutomatically(const TableState& table);

/// The screen positions of the opponents who are in the hand and have no compare-ban.
std::vector<int> comparablePositions(const TableState& table);
/// The seat of the first opponent who is in the hand; the one at position 4 when none is.
int allInOpponent(const TableState& table);
/// As much as both players have, within the table's limit.
int allInStake(const TableState& table);

/// `count` chips, within bounds.
ChipStack stackOf(int value, std::int64_t count);
/// Chips of the top raise level for `ratio` times the amount.
ChipStack topChips(const TableState& table, int amount, int ratio = 1);
/// The pot in chips of the current bet, and its remainder in lower ones.
std::vector<ChipStack> potHeap(const TableState& table);

}  // namespace rules
}  // namespace cardhall
