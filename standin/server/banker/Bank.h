/// The bank of one game: who holds it, who waits for it, and the gold that backs the bets.
#pragma once

#include <deque>

#include "server/Context.h"
#include "server/banker/Protocol.h"

namespace standin::banker {

/// The system holds it whenever nobody else does. Bots keep the seat warm, but make way for a player.
class Bank {
public:
    static constexpr int kSystem = 0;
    static constexpr int kRoundsPerTurn = 5;

    Bank(Context& context, const std::string& game);

    /// Puts the holder and the queue back if the running step is undone.
    void keep();

    int holder() const { return holder_; }
    std::string holderName() const;
    /// With what is set aside for this round.
    std::int64_t gold() const;

    /// Sets that much aside in all, so that no other game can spend it; false if the holder lacks it.
    bool cover(std::int64_t liability);
    /// Ends the round with the holder's gain or loss.
    void settle(std::int64_t gain);
    /// Between rounds: passes the bank on if the holder's turn is over.
    void rotate();

    bool apply(int uid);
    bool withdraw(int uid);
    void letBotApply();

    Json::Value holderMessage(Cmd cmd) const;
    Json::Value queueMessage() const;

private:
    int limit(const char* which) const { return context_.setting(game_ + which).asInt(); }
    bool mayStay() const;
    bool mayTake(int uid) const;
    /// The bots that it holds, or keeps waiting.
    std::vector<int> bots() const;
    Json::Value describe(int uid) const;

    Context& context_;
    const std::string game_;
    const std::string pot_;
    Service& service_;
    int holder_ = kSystem;
    int rounds_ = 0;
    std::deque<int> queue_;
};

}  // namespace standin::banker
