/// Whoever sits in a seat of the local table.
#pragma once

#include <json/value.h>

#include "net/localtable/HoleCards.h"

namespace cardhall::localtable {

enum Role { kFarmer = 0, kLandlord = 1 };

struct Player {
    /// Clears what belongs to one hand.
    void reset();
    /// The table moves for anyone with a uid this low.
    bool isRobot() const { return uid <= 100; }

    /// The player's entry in the table's snapshot, and in the result of a hand.
    Json::Value profile() const;
    Json::Value result() const;

    int uid = 0;
    std::string name;
    int sex = 0;
    int money = 100000;
    int vid = 1, zid = 1, tid = 0, seatid = 0;

    // The same for everyone.
    std::string birthday = "1986/09/10", zone = "beijing";
    int level = 1, exp = 12345, cooldou = 0, coin = 5;
    int total_board = 10, total_win = 10, pcount = 1, vtime = 0, rtime = 1;

    bool ready = false;
    Role role = kFarmer;
    HoleCards holes;
    int planes = 0, bombs = 0, rockets = 0;
    int cur_money = 0, cur_coin = 0;  ///< won or lost in the last hand, without a sign
};

}  // namespace cardhall::localtable
