/// The hand-type lottery: the bets on the drawn type share the whole pool.
#pragma once

#include "server/Context.h"

namespace standin {

class HandLottery : public Feature {
public:
    static constexpr auto kBettingTime = 45s, kResultTime = 10s;
    static constexpr int kGoldPerBet = 20'000;
    static constexpr int kMostBets = 100;  ///< of one player in a round

    enum Command {
        kBet = 1002,
        kInfo = 1003,
        kStarted = 4003,
        kBetTaken = 4004,
        kBetRefused = 4005,
        kState = 4006,
        kEnded = 4008,
    };

    explicit HandLottery(Context& context);

private:
    static constexpr int kTypeCount = 6;

    /// A player backs one type in a round.
    struct Ticket {
        int type = 0;
        int count = 0;
    };

    void open();
    void letTheCrowdBet();
    void draw();
    void bet(Peer& peer, Ticket wanted);
    void sendState(Peer& peer, int flag) const;

    Ticket ticketOf(int uid) const;
    int totalCount() const;
    Json::Value messageFor(int uid, Command command) const;

    Context& context_;
    Service& service_;
    Timer crowd_{context_.clock};
    bool betting_ = false;
    Duration phaseEnd_{};
    std::map<int, Ticket> tickets_;
    std::map<int, int> countByType_;
};

}  // namespace standin
