/*
 * Settles who becomes landlord and by how much the stake is multiplied, in a round of bids and,
 * where the rules allow it, a round of robbing. handler_preplay passes an answer to the handler of
 * the round in progress, which records it in hand_, announces it and asks the next seat. A robot's
 * answer comes back as a request of its own, so it goes through the same checks as the player's.
 * The rounds lead to start_play, unless nobody bids.
 */
#include "engine/base/Log.h"
#include "net/localtable/Table.h"

namespace cardhall::localtable {
namespace {

constexpr int kMostEmptyDeals = 2000;

}  // namespace

void Table::handler_preplay(JsonView request) {
    const bool isBid = request["cmd"].asInt() == static_cast<int>(Cmd::Bid);
    if (state_ != (isBid ? kBidding : kRobbing) || request["uid"].asInt() != current().uid) return;
    const int answer = request["action"].asInt();
    // A bid has to beat the last one: after a bid of 1 the limit is 2. A pass is a number above
    // kHighestBid, so the limit does not stop it.
    if (answer < hand_.action) return engine::logInfo("action value is low.");
    isBid ? handler_preplay_one(answer) : handler_preplay_two(answer);
}

void Table::start_preplay_one() {
    const Player& player = current();
    broadcast(Cmd::AskBid, player, {{"table_type", rules_.table_type}, {"action", hand_.action}});
    if (player.isRobot()) robotSends(Cmd::Bid, {{"action", robotBid(player.holes, hand_.action, random_)}});
}

void Table::handler_preplay_one(int answer) {
    if (answer <= kHighestBid) {
        hand_.ratio = answer;
        hand_.landlord = hand_.current;
        hand_.action = answer + 1;
    } else {
        hand_.declined.insert(hand_.current);
    }
    broadcast(Cmd::HasBid, current(),
              {{"table_type", rules_.table_type},
               {"action", answer},
               {"ratio", hand_.ratio},
               {"landlord", hand_.landlord}});
    hand_.current = next_seat(hand_.current);
    if (answer == kHighestBid || hand_.current == hand_.opening) return endBidding();
    start_preplay_one();
}

void Table::endBidding() {
    if (hand_.landlord == kNoSeat) {
        // The 2000th empty deal in a row ends the redealing; each one before it is followed by a
        // fresh deal.
        if (++emptyDeals_ < kMostEmptyDeals) return start_game();
        // The player must be able to ask for another hand.
        emptyDeals_ = 0;
        seats_.back()->ready = false;
        state_ = kWaiting;
        return;
    }
    emptyDeals_ = 0;
    // When both other seats declined, nobody is left who could rob the bidder.
    if (rules_.table_type == 0 || hand_.declined.size() == kSeats - 1) return start_play();

    state_ = kRobbing;
    hand_.action = kRob;
    // Each rob moves hand_.landlord, so the winner of the bidding is kept apart for the end of the
    // round.
    hand_.bidder = hand_.landlord;
    hand_.opening = hand_.current = next_seat(hand_.landlord);
    start_preplay_two();
}

void Table::start_preplay_two() {
    const Player& player = current();
    broadcast(Cmd::AskRob, player, {{"action", kRob}});
    if (player.isRobot()) robotSends(Cmd::Rob, {{"action", robotRob(player.holes, random_)}});
}

void Table::handler_preplay_two(int answer) {
    if (answer == kRob) {
        hand_.ratio *= 2;
        hand_.landlord = hand_.current;
    }
    broadcast(Cmd::HasRobbed, current(),
              {{"action", answer}, {"ratio", hand_.ratio}, {"landlord", hand_.landlord}});

    // The walk skips an opening seat that declined, so coming round is told by the place in the round.
    const auto place = [this](int seat) { return (seat - hand_.opening + kSeats) % kSeats; };
    const int next = next_seat_spec(hand_.current);
    // With opening seat 2, seats 2, 0 and 1 have places 0, 1 and 2. If seat 2 declined, the walk
    // goes from seat 1 to seat 0, and place 1 after place 2 shows that the round is over.
    const bool cameRound = next == kNoSeat || place(next) <= place(hand_.current);
    // A bidder whom nobody robbed is not asked to rob himself.
    if (cameRound || (next == hand_.bidder && next == hand_.landlord)) return start_play();
    hand_.current = next;
    start_preplay_two();
}

/// The next seat that did not decline to bid.
int Table::next_seat_spec(int seat) const {
    for (int tries = 0; tries < kSeats; ++tries) {
        seat = next_seat(seat);
        if (!hand_.declined.contains(seat)) return seat;
    }
    return kNoSeat;
}

}  // namespace cardhall::localtable
