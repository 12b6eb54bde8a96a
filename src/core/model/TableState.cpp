/*
 * Counts the seats taking part and empties the seats in place.
 */
#include "core/model/TableState.h"

#include <algorithm>

namespace cardhall {

int TableState::getBetting() const {
    return static_cast<int>(std::ranges::count(seatPlayers, 1, &PlayerModel::betting));
}

void TableState::reset() {
    for (PlayerModel& player : seatPlayers) player.reset();
    // With seatid 0, ownSeat() still indexes a real, now empty seat.
    tid = seatid = state = 0;
    total_bet = min_round = max_round = callCount = 0;
}

}  // namespace cardhall
