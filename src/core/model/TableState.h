/// The card table at which the player sits.
#pragma once

#include <array>
#include <string>

#include "core/model/PlayerModel.h"

namespace cardhall {

struct TableState {
    /// Null for a number that is no seat.
    PlayerModel* seat(int id) { return id >= 0 && id < kSeatCount ? &seatPlayers[id] : nullptr; }
    PlayerModel& ownSeat() { return seatPlayers[seatid]; }
    const PlayerModel& ownSeat() const { return seatPlayers[seatid]; }
    /// How many seats take part in the hand.
    int getBetting() const;
    /// Forgets the table, on leaving it or switching to another.
    void reset();

    std::array<PlayerModel, kSeatCount> seatPlayers{{{0}, {1}, {2}, {3}, {4}}};
    int tid = 0;
    int seatid = 0;  ///< the own seat
    int state = 0;   ///< 0 waiting, 1 playing

    // The hand.
    HoleCards holes{};
    int cur_round = 0;
    int cur_seat = 0;  ///< the seat to act
    int cur_bet = 0;
    int total_bet = 0;
    int min_round = 3;  ///< rounds before comparing is allowed
    int max_round = 30;
    int callCount = 0;  ///< calls so far, which choose the call's sound
    int allin = 0;
    std::array<int, 5> raiseChips{};
    bool autoCall = false;

    // Waiting for a snapshot of the table.
    bool tableInfoReceived = false;
    bool switchingTable = false;
    bool roomResyncWait = false;

    // The footer's tips.
    int tipSource = 0;  ///< 1 the built-in list, 0 the game configuration's
    int tipCount = 18;
    int tipIndex = 0;

    // The player as the local table knows him.
    std::string localTableName;
    int localTableMoney = 0;
};

}  // namespace cardhall
