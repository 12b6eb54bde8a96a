/// What the client knows of the hand-type lottery. Its server link keeps it current while the panel is
/// closed.
#pragma once

#include <cstdint>

#include "core/model/PlayerModel.h"

namespace cardhall {

struct CaipiaoState {
    /// The values of `state`.
    static constexpr int kSettled = 0, kOpen = 1;

    bool isBetting() const { return state == kOpen && after > 0; }
    bool hasWon() const { return win == 1; }
    std::int64_t winnings() const { return std::int64_t{win_bet} * my_count; }

    // The phase.
    int state = kSettled;
    int after = 0;  ///< seconds left
    int timestamp = 0;

    // Bets. A count is a number of bets; a "bet" is gold.
    int my_type = 0;      ///< the hand type backed this round, 1 to 6; 0 for none
    int multiple = 1;     ///< bets for each press, 1 or 5
    int randomCount = 0;  ///< bets placed by a random button
    int total_count = 0, total_bet = 0;
    int my_count = 0, my_bet = 0;

    // The draw.
    int win_count = 0;
    int win_bet = 0;  ///< the payout for one winning bet
    int win_type = 0;
    int win = 0;  ///< 1 when the player won
    HoleCards holes{};

    bool inTV = false;  ///< the panel is shown inside the card table's TV panel
};

}  // namespace cardhall
