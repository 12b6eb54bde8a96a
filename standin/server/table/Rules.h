/// The rules and the vocabulary of the three-card table.
#pragma once

#include <array>

#include "server/base/Clock.h"
#include "server/cards/Cards.h"

namespace standin::table {

constexpr int kSeatCount = 5;
constexpr int kLevelCount = 5;
/// Comparing and going all in are allowed from the first of these rounds; after the second all hands are
/// shown.
constexpr int kMinRound = 3, kMaxRound = 20;
/// At the elite level nobody may look before this round.
constexpr int kEliteLevel = 4, kEliteLookRound = 10;
constexpr int kSwapsInAHand = 3;
constexpr int kBanRounds = 5;
/// Of what the winner gains.
constexpr int kRakePercent = 5;

constexpr Duration kTurnLimit = 21s;  ///< the client's ring, and the time a message takes to be shown
constexpr Duration kIdleLimit = 45s;  ///< for getting ready

/// What a bet can be raised to, as multiples of the ante.
inline constexpr std::array<int, 5> kRaiseSteps{1, 3, 5, 8, 10};

enum Command {
    kLogout = 1002,
    kReady,
    kBet,
    kChat,
    kFace,
    kThrowFace,
    kSwitchTable,
    kTableInfo,
    kPlayerInfo,
    kProp,
    kGift,

    kSatDown = 4001,
    kLeft = 4004,
    kSnapshot = 4006,
    kIsReady,
    kReadyRefused,
    kHandStarted,
    kTurn,
    kActed,
    kLooked,
    kBetRefused,
    kHandEnded,
    kNextHand,
    kChatted,
    kFaced,
    kFaceThrown,
    kPlayerChanged = 4020,
    kPropPlayed,
    kCardSwapped,
    kPropRefused,
    kGiftGiven,
    kGiftRefused,
};

enum class Action { Call = 2001, Raise, Compare, Look, Fold, AllIn, AnswerAllIn };
enum class Prop { Swap = 5001, Ban, Times4, Times8, Kick };
/// A player on the way to another table must not be told of leaving, which would lead to the lobby.
enum class Departure { Plain = 0, ToAnotherTable = 1, Idle = 2 };

struct Move {
    Action action;
    int raiseTo = 0;
    int target = -1;  ///< the seat to compare with
};

struct Seat {
    enum Status { kInPlay, kFolded, kLostCompare };

    bool isBetting() const { return dealt && status == kInPlay; }
    /// A player who has looked pays double.
    int ratio() const { return seen ? 2 : 1; }

    int uid = 0;  ///< 0 while empty
    bool ready = false;
    Duration waitingSince{};

    // The hand.
    bool dealt = false;
    Hand cards{};
    Status status = kInPlay;
    bool seen = false;
    int stake = 0;
    int swapsLeft = kSwapsInAHand;
    int banRounds = 0;
    int multiplier = 1;  ///< of what it costs to compare with this seat
};

}  // namespace standin::table
