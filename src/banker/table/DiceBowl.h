/// The bowl of fish-prawn-crab with its three dice.
#pragma once

#include <array>

#include "core/Core.h"
#include "engine/Engine.h"

namespace cardhall {

/// Empty until it is first shaken or shown. Its position is the bowl's centre.
class DiceBowl : public Node {
public:
    /// Values from 1 to 6; any other gets a random face.
    using Dice = std::array<int, 3>;

    /// Shakes for two seconds, then shows the dice as they happen to fall.
    void startAni(const Dice& dice);
    /// At rest, with the dice in their usual places.
    void showLastWin(const Dice& dice);
    void hideWin();

private:
    void showWin(const Dice& dice);
    void show(const Dice& dice, const std::array<Point, 3>& spots);
};

}  // namespace cardhall
