/// The robots' names and decisions.
#pragma once

#include <array>
#include <functional>

#include "net/localtable/CardAnalysis.h"
#include "net/localtable/Player.h"

namespace cardhall::localtable {

/// A number from `low` to `high`, both included.
using Chance = std::function<int(int low, int high)>;

/// The play that the others have to beat.
struct StandingPlay {
    Cards cards;  ///< empty until the first valid lead
    Role role = kFarmer;
    CardType type = CARD_TYPE_ERROR;
};

std::array<std::string, 2> robotNames(const Chance& random);

/// The "action" with which a robot answers. It goes by its twos, jokers and bombs, and a little by mood.
int robotBid(const HoleCards& hand, int lowest, const Chance& random);
int robotRob(const HoleCards& hand, const Chance& random);

/// The cheapest cards that beat the standing play; none to pass. Of its partner's plays a robot beats only
/// singles below the king.
Cards robotFollow(const Player& robot, const StandingPlay& standing);

}  // namespace cardhall::localtable
