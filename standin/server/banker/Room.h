/// The server of one banker game: rounds of betting and result, for as long as anyone is connected.
#pragma once

#include <deque>
#include <map>

#include "server/banker/Bank.h"
#include "server/banker/Rules.h"

namespace standin::banker {

/// What a room holds between steps, beside its bank, its timers and who follows it.
struct RoomState {
    /// The values of "state" and of "err_code".
    enum Phase { kSettled = 0, kBetting = 1 };

    bool running_ = false;
    Phase phase_ = kSettled;
    Duration phaseEnd_{};
    Counts totals_;
    std::map<int, Counts> bets_;
    Draw draw_;
    std::deque<std::vector<int>> history_;  ///< the latest round first
    std::vector<int> crowd_;                ///< the bots that bet in this round
};

/// A step that is undone leaves the room as it was before: its stakes are the database's, and a task of its
/// own that was undone runs again a little later.
class Room : private RoomState {
public:
    static constexpr std::chrono::seconds kBettingTime{25}, kResultTime{12};

    Room(Context& context, const Rules& rules);

private:
    enum class Refusal { None, OverTheLimit, NoGold };

    struct Result {
        std::int64_t stake = 0;
        std::int64_t gain = 0;
    };
    using Results = std::map<int, Result>;

    /// Before the first change of a step.
    void keep();
    void handle(Peer& peer, int cmd, JsonView message);
    /// Logged in, and asking for the state as a client does while it shows the room.
    bool isFollowing(int uid) const;
    void takeBet(Peer& peer, JsonView message);
    Refusal bet(int uid, int area, int count);
    void sendState(Peer& peer, bool full) const;
    void say(int uid, const std::string& text) const;

    void enter(Phase phase, Duration length, Task next);
    void startRound();
    void endRound();
    Result settle(int uid, const Counts& counts);
    Json::Value summaryOf(const Results& results, std::int64_t bankersGain) const;

    void gatherCrowd();
    void letCrowdPlay();

    Counts countsOf(int uid) const;
    Json::Value phaseMessage(Cmd cmd) const;
    /// The phase, the bets, and the draw once there is one.
    Json::Value roundMessage(Cmd cmd, int uid) const;
    Json::Value historyJson() const;
    Json::Value withWallet(Json::Value message, int uid) const;

    Context& context_;
    const Rules& rules_;
    Service& service_;
    Bank bank_;

    std::map<int, Duration> lastLooks_;  ///< when each player last asked for the state
    Timer phaseTimer_{context_.clock, [this] { keep(); }};
    Timer crowdTimer_{context_.clock, [this] { keep(); }};
};

/// The ten-thousand-player room, dragon-tiger and fish-prawn-crab.
class BankerGames : public Feature {
public:
    explicit BankerGames(Context& context) {
        for (const Rules& rules : allRules()) rooms_.emplace_back(context, rules);
    }

private:
    std::deque<Room> rooms_;
};

}  // namespace standin::banker
