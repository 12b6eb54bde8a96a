/// One table: its five seats, the hand being played, and the bots that keep a player company.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "server/Context.h"
#include "server/table/BotPlayer.h"

namespace standin::table {

/// What all tables share.
struct House {
    Context& context;
    /// Hands played since the last reward for playing, by uid.
    std::map<int, int> playCounts;
    /// A test may put its own in.
    std::function<Move(const Situation&, Random&)> botMove = chooseMove;

    /// Puts playCounts back if the running step is undone.
    void keepPlayCounts();
};

/// What a table holds between steps, beside its timers.
struct TableState {
    enum class Phase { Waiting, Playing, Settling };

    std::array<Seat, kSeatCount> seats_{};
    Phase phase_ = Phase::Waiting;
    bool startIsSet_ = false;

    std::optional<Deck> deck_;
    std::set<int> stakers_;  ///< uids, also of those who have left the hand
    int lastWinner_ = -1;
    int firstToAct_ = 0;
    int turn_ = -1;
    int round_ = 0;
    int bet_ = 0;
    int pot_ = 0;
    bool allIn_ = false;
    bool awaitingMove_ = false;
};

/// A step that is undone leaves the table as it was before: its gold in play is the database's, and a task of
/// its own that was undone runs again a little later.
class Table : private TableState {
public:
    /// Its bots are seated at once.
    Table(House& house, int id, int level);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    int id() const { return id_; }
    int level() const { return level_; }
    std::optional<int> seatOf(int uid) const;
    bool hasFreeSeat() const { return seatOf(0).has_value(); }
    bool hasPeople() const;
    /// Was dealt into the hand that is being played.
    bool isInHand(int uid) const;

    void sitDown(int uid);
    /// Counts as folding. When the last person goes, so do the bots.
    void leave(int uid, Departure why = Departure::Plain);
    void sendSnapshot(int uid) const;
    /// A request of a player who sits here.
    void receive(int uid, int command, JsonView message);

private:
    /// Before the first change of each step.
    void keep();

    // Seats, and the time between hands: Table.cpp.
    std::vector<int> seatsWhere(const std::function<bool(const Seat&)>& holds) const;
    void seatBots();
    void vacate(int seat, Departure why);
    void askForReady(int seat);
    void setReady(int seat);
    void removeIdlers();
    void prepareNextHand();
    Json::Value seatRecord(int seat) const;
    void sendToAll(const Json::Value& message, int exceptSeat = -1) const;
    void sendTo(int seat, const Json::Value& message) const { service_.send(seats_[seat].uid, message); }

    // The hand: Betting.cpp.
    std::vector<int> betting() const { return seatsWhere(&Seat::isBetting); }
    bool isToAct(int seat) const { return awaitingMove_ && seat == turn_; }
    bool mayLook() const { return level_ != kEliteLevel || round_ >= kEliteLookRound; }
    int goldOf(int seat) const { return context_.wallets.gold(seats_[seat].uid); }
    std::vector<int> comparableBy(int seat) const;
    Json::Value progress(Command command) const;
    void startHand();
    void nextTurnAfter(Duration pause);
    void nextTurn();
    Json::Value turnMessage(bool newRound) const;
    void announceTurn(bool newRound);
    Situation situationOf(int seat) const;
    bool play(int seat, const Move& move);
    bool look(int seat);
    void fold(int seat);
    bool bet(int seat, Action action, int amount);
    bool goAllIn(int seat);
    void compare(int seat, int target, Action action, int ratio);
    void pay(int seat, std::int64_t gold);
    Json::Value acted(int seat, Action action, int ratio = 0) const;
    void finishHand();
    void recordHand(int seat, bool won);

    // Props, gifts and talk: Extras.cpp.
    bool playProp(int seat, Prop prop, JsonView request);
    bool spend(int seat, Item card, int count = 1);
    Json::Value propPlayed(int seat, Prop prop, Command command = kPropPlayed) const;
    bool swapCard(int seat, int index, Card card);
    bool kick(int seat, int target);
    bool giveGift(int seat, int target, int gift);
    void talk(int seat, int command, JsonView message);
    void announcePlayer(int seat) const;
    bool isOtherPlayer(int seat, int target) const;

    House& house_;
    Context& context_;
    Service& service_;
    const int id_;
    const int level_;
    const int ante_;
    const std::string potName_;

    Timer step_{context_.clock, [this] { keep(); }};  ///< the next thing that happens by itself
    Timer botReady_{context_.clock, [this] { keep(); }};
    Timer botTalk_{context_.clock, [this] { keep(); }};
    Timer idleWatch_{context_.clock, [this] { keep(); }};
    std::array<Timer*, 4> timers_{&step_, &botReady_, &botTalk_, &idleWatch_};
    Timer retell_{context_.clock};  ///< the turn again, for a player whose move was undone
};

}  // namespace standin::table
