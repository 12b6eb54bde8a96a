/// What the client knows of one banker game. Its server link keeps it current while the screen is closed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/BuzzModel.h"
#include "core/model/PlayerModel.h"

namespace cardhall {

/// An applicant for the bank, or its holder.
struct BankerPlayerModel {
    void reset() { *this = {}; }

    int queueIndex = 0;  ///< the place in the queue, from 1
    int uid = 0;         ///< 0 for the system
    int sex = 0;
    std::string name;
    int money = 0;
    int cur_motoring = 0;
};

using WanrenPlayerModel = BankerPlayerModel;
using LonghuPlayerModel = BankerPlayerModel;
using YuxiaxiePlayerModel = BankerPlayerModel;

/// Sized for the largest of the three games; each uses the first entries of an array.
struct BankerRoomState {
    static constexpr int kMaxAreas = 6;
    static constexpr int kMaxHands = 4;
    static constexpr int kHistoryLength = 10;
    using PerArea = std::array<int, kMaxAreas>;
    /// The values of `win`, and of `banker_win_status`.
    static constexpr int kPlayerWon = 1, kPlayerLost = 2;
    static constexpr int kBankerWon = 1, kBankerLost = 0, kUndecided = -1;

    bool isBetting() const { return state == 1; }
    bool isSettled() const { return state == 0; }

    /// Forgets the cards, the bets and the winnings.
    void clearRound() {
        sys_banker = 1;
        banker_holes = {};
        player_holes = {};
        player_hole_types = {};
        banker_hole_type = banker_win = player_win = win = big_win_money = 0;
        wins = type_ratios = total_counts = totalDiff = my_counts = {};
        big_win_name.clear();
    }

    // The phase.
    int state = 0;  ///< 1 betting, 0 settled
    int after = 0;  ///< seconds left
    int timestamp = 0;

    // The round's result.
    int sys_banker = 0;
    HoleCards banker_holes{};
    int banker_hole_type = 0;
    int banker_win = 0;
    std::string banker_name;
    int banker_win_status = 0;                        ///< 1 won, 0 lost, -1 not yet known
    std::array<HoleCards, kMaxHands> player_holes{};  ///< the three dice of Yuxiaxie are the first hand
    std::array<int, kMaxHands> player_hole_types{};
    int player_win = 0;  ///< the own result in gold
    int win = 0;         ///< 1 the player won, 2 lost, 0 had no stake
    int player_ori = 0;  ///< the own stake
    PerArea wins{};
    PerArea type_ratios{};
    std::string big_win_name, big_lose_name;
    int big_win_money = 0, big_lose_money = 0;
    /// A row for each area (or die), the latest round first.
    std::array<std::array<int, kHistoryLength>, kMaxHands> last_wins{};

    // Bets, in chip units of 20,000 gold. A difference is what the table has not yet drawn.
    PerArea total_counts{}, totalDiff{};
    PerArea my_counts{}, myDiff{};
    int chipUnits = 1;  ///< the chosen chip: 1, 5, 25 or 50

    bool infoReady = false;  ///< the full state has arrived; round messages are dropped before
    bool inTV = false;       ///< the game is shown inside the card table's TV panel

    CircularQueue chatQueue;    ///< lines waiting to be shown as bubbles
    CircularQueue chatHistory;  ///< lines of the chat panel

    // The bank.
    int up_money = 0, down_money = 0;  ///< the gold needed to take the bank, and to keep it
    int bankerUid = 0;
    std::vector<BankerPlayerModel> bankerQueue;
    BankerPlayerModel currentBanker{.name = "萌萌哒系统", .money = 88'888'888};
};

using YuxiaxieRoomState = BankerRoomState;

}  // namespace cardhall
