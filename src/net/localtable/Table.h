/// A table of the landlord game for the player and two robots, which answers as a game server would.
#pragma once

#include <set>

#include "net/localtable/Deck.h"
#include "net/localtable/Jpacket.h"
#include "net/localtable/Robot.h"
#include "net/localtable/TableHost.h"

namespace cardhall::localtable {

struct TableRules {
    int tid = 1;         ///< also offsets the shuffle's seed
    int table_type = 1;  ///< 1: the landlord's seat can be robbed after the bidding; 0: it cannot
    int baseStake = 200;
};

/// Works on one request at a time, on one thread, which its pauses block.
class Table {
public:
    explicit Table(TableHost& host, TableRules rules = {});

    /// Ignores what is unknown or does not fit the state of the game.
    void handle(JsonView request);

private:
    enum State { kWaiting = 0, kBidding, kRobbing, kPlaying, kClosed };
    static constexpr int kNoSeat = kSeats;

    /// What starts afresh with each deal.
    struct Hand {
        CommunityCards comms;
        int landlord = kNoSeat;
        int bidder = kNoSeat;    ///< who won the bidding
        std::set<int> declined;  ///< the seats that would not bid
        int opening = 0;         ///< where a round of answers began; in play, whose play stands
        int current = 0;
        int action = 0;  ///< the lowest acceptable answer; in play, kLead or kFollow
        int ratio = 0;   ///< multiplies the stake
        int planes = 0, bombs = 0, rockets = 0, springs = 0, landlordPlays = 0;
        int unplayed = kDeckSize;
        StandingPlay standing;
    };

    // Table.cpp: coming, going and dealing.
    void handler_join_table(JsonView request);
    void handler_game_ready(JsonView request);
    void handler_logout();
    void seatRobots();
    void add_player(Player player);
    int sit_down(Player& player);
    void stand_up(const Player& player) { seats_[player.seatid] = nullptr; }
    void del_player(int uid);
    void table_info_broadcast();
    void makeReady(Player& player);
    void start_game();
    void reset() { hand_ = {}; }

    // TableBidding.cpp: finding the landlord.
    void handler_preplay(JsonView request);
    void start_preplay_one();
    void handler_preplay_one(int answer);
    void endBidding();
    void start_preplay_two();
    void handler_preplay_two(int answer);
    int next_seat_spec(int seat) const;

    // TablePlay.cpp: playing the hand out.
    void start_play();
    void setLandlord();
    void start_next_player();
    void handler_play_card(JsonView request);
    void handler_play_card_exec(const Codes& codes);
    void acceptPlay(const Cards& cards, CardType type);
    void broadcastPlay(const Cards& cards, CardType type);
    void game_end();
    void payOut(Role winner);
    void offerNewHand();

    static int next_seat(int seat) { return (seat + 1) % kSeats; }
    Player& current() { return *seats_[hand_.current]; }
    /// The robots sit down first, so the last seat is the player's.
    std::span<Player* const> robots() const { return std::span(seats_).first(kSeats - 1); }
    /// A message about one player, with his "uid" and "seatid".
    void broadcast(Cmd cmd, const Player& player, Members members = {});
    /// The current seat's robot sends its request.
    void robotSends(Cmd cmd, Members members);

    TableHost& host_;
    const TableRules rules_;
    const Chance random_;
    State state_ = kClosed;
    std::map<int, Player> players_;  ///< by uid
    std::array<Player*, kSeats> seats_{};
    Hand hand_;
    bool goodCards_ = false;
    int emptyDeals_ = 0;  ///< in a row, with nobody bidding
};

}  // namespace cardhall::localtable
