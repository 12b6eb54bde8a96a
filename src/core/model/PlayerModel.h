/// One seat of the card table and the player who sits there.
#pragma once

#include <array>
#include <string>

namespace cardhall {

inline constexpr int kSeatCount = 5;
inline constexpr int kCarCount = 9;
inline constexpr int kGiftCount = 6;

/// The `sex` of a man; every other value is a woman's.
inline constexpr int kMale = 1;

/// Three card codes: the suit (0 to 3) in the high half-byte, the rank (1 to 13) in the low one.
using HoleCards = std::array<int, 3>;
/// How many of each model a player owns; model N is at index N - 1.
using CarCounts = std::array<int, kCarCount>;
using GiftCounts = std::array<int, kGiftCount>;

struct PlayerModel {
    /// The values of `status` besides 0.
    static constexpr int kFolded = 1, kLostCompare = 2;

    /// Empties the seat, which keeps its number.
    void reset() { *this = PlayerModel{.seatid = seatid}; }

    int seatid = 0;

    // The hand.
    int ready = 0;
    int betting = 0;  ///< 1 while the seat takes part in the hand
    int see = 0;      ///< 1 once it has looked at its cards
    int role = 0;
    int status = 0;
    int bet = 0;
    int huanpais = 0;  ///< swaps left
    int jinbis = 0;    ///< compare-ban rounds left
    int fanbei4s = 0;  ///< 1 while the 4x card can still be played
    int fanbei8s = 0;

    // The player.
    int uid = 0;  ///< 0 for an empty seat
    std::string name;
    int sex = 0;
    std::string avatar, birthday, zone, ps;
    int exp = 0;
    int rmb = 0, money = 0, coin = 0;
    int huanpai = 0, jinbi = 0, fanbei4 = 0, fanbei8 = 0;
    int total_board = 0, total_win = 0;
    int play_count = 0;  ///< hands played at this table
    int vtime = 0;
    int pay_total = 0;
    int cur_motoring = 0;  ///< the car in use; 0 for none
    CarCounts motoring{};
    GiftCounts gift{};
};

}  // namespace cardhall
