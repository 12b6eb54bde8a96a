/// How each of the three banker games draws a round and what it pays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/Events.h"
#include "server/base/Json.h"
#include "server/cards/Cards.h"

namespace standin::banker {

/// Bets are counted in units of so much gold.
constexpr std::int64_t kChipUnit = 20'000;

/// Chip units on each area.
using Counts = std::vector<int>;

struct Draw {
    /// What a bettor gains for each unit on an area; negative for a loss.
    std::vector<int> odds;
    /// The round's column of the history.
    std::vector<int> marks;
    /// The cards or dice, the flags and the ratios, as members of a message.
    Json::Value shown;
};

/// The door that beats the banker, or the banker who beats or equals it, is paid by the winning hand.
Draw tenThousandDraw(const Hand& banker, const std::array<Hand, 4>& doors);
/// The areas are tiger, tie and dragon.
Draw dragonTigerDraw(Card tiger, Card dragon);
/// A die's value is its area's index plus one.
Draw fishPrawnCrabDraw(const std::array<int, 3>& dice);

/// In gold; negative for a loss.
std::int64_t gainOf(const Counts& counts, const Draw& draw);

struct Rules {
    std::string name;  ///< of the service, the deck and the settings
    Game game;
    /// The most that a unit can lose.
    int worstLoss;
    /// For each area, the most that a unit can win.
    std::vector<int> bestOdds;
    /// Whether the best odds can come up on all areas in one round.
    bool allCanWin;
    std::function<Draw(Deck, Random&)> draw;

    int areas() const { return static_cast<int>(bestOdds.size()); }
    /// No draw costs the banker more gold than this.
    std::int64_t liability(const Counts& totals) const;
};

const std::vector<Rules>& allRules();

}  // namespace standin::banker
