/*
 * Plays a hand out, from the landlord's first lead to the payout and the offer of a new hand.
 * start_next_player announces a turn and, for a robot, sends its play as a request;
 * handler_play_card applies what arrives and passes the turn on, until a seat has no cards left
 * and game_end takes over. The state lives in hand_, where opening is the seat whose play stands
 * and action tells whether the current seat leads or follows. The pauses block the table's thread.
 */
#include "engine/base/Log.h"
#include "net/localtable/Settlement.h"
#include "net/localtable/Table.h"

namespace cardhall::localtable {
namespace {

constexpr std::chrono::seconds kPauseBeforePlay(2), kPauseAfterHand(8);
constexpr int kSpringFactor = 3;
constexpr int kRobotIsBrokeBelow = 1000, kRobotRefill = 1000000;
constexpr int kShortestThought = 1, kLongestThought = 3;  // seconds

}  // namespace

void Table::start_play() {
    state_ = kPlaying;
    hand_.opening = hand_.current = hand_.landlord;
    hand_.action = kLead;
    // The landlord takes up the community cards before his first turn, as a robot picks its lead
    // from the cards it holds then.
    hand_.comms.copy_to_hole_cards(current().holes);
    setLandlord();
    host_.answer(Jpacket(Cmd::PlayBegins, {{"landlord", hand_.landlord},
                                           {"ratio", hand_.ratio},
                                           {"card_type", 0},
                                           {"task_type", 0},
                                           {"taskid", 0},
                                           {"coin", 0},
                                           {"cur_coin", current().coin},
                                           {"comms", toJson(hand_.comms.copy_cards())}})
                     .end());
    host_.pause(kPauseBeforePlay);
    start_next_player();
}

// Has to run before the first play: acceptPlay copies the role into the standing play, and
// game_end judges the winner by it.
void Table::setLandlord() {
    for (Player* player : seats_) player->role = player->seatid == hand_.landlord ? kLandlord : kFarmer;
}

void Table::start_next_player() {
    const Player& player = current();
    broadcast(Cmd::Turn, player, {{"action", hand_.action}});
    if (!player.isRobot()) return;
    // A robot thinks before a play only; it bids and robs at once.
    host_.pause(std::chrono::seconds(random_(kShortestThought, kLongestThought)));
    Cards cards = hand_.action == kLead ? player.holes.robot() : robotFollow(player, hand_.standing);
    const CardType type = CardAnalysis::get_card_type(cards);
    // The request repeats hand_.action, because handler_play_card drops a play whose action does
    // not match the turn.
    robotSends(Cmd::Play, {{"action", hand_.action}, {"cards", toJson(cards)}, {"card_type", type}});
}

/// The move is the current seat's, whichever of the players sent it.
void Table::handler_play_card(JsonView request) {
    if (state_ != kPlaying || !players_.contains(request["uid"].asInt())) return;
    const bool isPass = request["card_type"].asInt() == CARD_TYPE_ERROR;
    // A leader cannot pass, since there would be nothing for the others to follow. A dropped
    // request changes nothing, and the turn stays where it is.
    if (request["action"].asInt() != hand_.action || (isPass && hand_.action == kLead)) return;

    if (isPass) {
        broadcastPlay({}, CARD_TYPE_ERROR);
    } else {
        handler_play_card_exec(request["cards"].asInts());
    }
    // Checked before the turn moves on, while current() is still the seat that has just played.
    if (current().holes.size() == 0) return game_end();
    hand_.current = next_seat(hand_.current);
    // If seat 1 plays and seats 2 and 0 pass, the turn comes back to seat 1, which is still the
    // opening one, and it leads anew.
    hand_.action = hand_.current == hand_.opening ? kLead : kFollow;
    start_next_player();
}

/// An invalid play counts as a pass.
void Table::handler_play_card_exec(const Codes& codes) {
    // Codes that the seat does not hold turn into an empty play, so nobody can lay down cards he
    // was not dealt.
    Cards cards = current().holes.holds(codes) ? toCards(codes) : Cards();
    CardType type = CardAnalysis::get_card_type(cards);
    // A lead needs only a recognised type, while a follower has to beat the standing play.
    // isGreater gets the address of the type, so acceptPlay stores the type as it is after the
    // comparison.
    const bool isValid = hand_.action == kLead ? type != CARD_TYPE_ERROR
                                               : CardAnalysis::isGreater(hand_.standing.cards, cards,
                                                                         &type) == CardAnalysis::kGreater;
    if (!isValid) {
        engine::logInfo("xxxxx");
        return broadcast(Cmd::HasPlayed, current(), {{"action", hand_.action}, {"ratio", hand_.ratio}});
    }
    acceptPlay(cards, type);
    broadcastPlay(cards, type);
}

// Runs before broadcastPlay, so that the message carries the cards left and the new ratio. Making
// this seat the opening one gives it the next lead if the others pass. Bombs and rockets double
// the ratio, so 3 becomes 12 after one of each; a plane is only counted.
void Table::acceptPlay(const Cards& cards, CardType type) {
    Player& player = current();
    player.holes.remove(cards);
    hand_.opening = hand_.current;
    hand_.standing = {cards, player.role, type};
    hand_.unplayed -= static_cast<int>(cards.size());
    if (player.role == kLandlord) ++hand_.landlordPlays;

    if (type == CARD_TYPE_PLANEWITHWING) {
        ++hand_.planes;
        ++player.planes;
    } else if (type == CARD_TYPE_BOMB) {
        ++hand_.bombs;
        ++player.bombs;
        hand_.ratio *= 2;
    } else if (type == CARD_TYPE_ROCKET) {
        ++hand_.rockets;
        ++player.rockets;
        hand_.ratio *= 2;
    }
}

void Table::broadcastPlay(const Cards& cards, CardType type) {
    broadcast(Cmd::HasPlayed, current(),
              {{"action", hand_.action},
               {"ratio", hand_.ratio},
               {"cards", toJson(cards)},
               {"card_nums", current().holes.size()},
               {"card_type", type}});
}

void Table::game_end() {
    const Player& winner = current();
    // A spring: the losers never got to play, the landlord's first lead aside.
    if (winner.role == kLandlord ? hand_.unplayed == 2 * kHandSize : hand_.landlordPlays == 1) {
        ++hand_.springs;
        hand_.ratio *= kSpringFactor;
    }
    payOut(winner.role);

    Json::Value results;
    for (const auto& [uid, player] : players_) results.append(player.result());
    broadcast(Cmd::HandOver, winner,
              {{"win_type", winner.role},
               {"ratio", hand_.ratio},
               {"plane", hand_.planes},
               {"bomb", hand_.bombs},
               {"rocket", hand_.rockets},
               {"spring", hand_.springs},
               {"taskid", 0},
               {"task_finish", 0},
               {"players", results}});
    state_ = kClosed;
    host_.pause(kPauseAfterHand);
    offerNewHand();
}

void Table::payOut(Role winner) {
    Player& player = *seats_.back();
    // The player's money belongs to the host: it is read afresh before settling and saved
    // afterwards, whereas the robots' money lives only at the table.
    player.money = host_.playerMoney();
    const int farmer = next_seat(hand_.landlord);
    settle(*seats_[hand_.landlord], {seats_[farmer], seats_[next_seat(farmer)]}, winner,
           std::int64_t{hand_.ratio} * rules_.baseStake);
    for (Player* robot : robots()) {
        // A robot left with 400 goes on with 1000400.
        if (robot->money < kRobotIsBrokeBelow) robot->money += kRobotRefill;
    }
    host_.savePlayerMoney(player.money);
}

void Table::offerNewHand() {
    reset();
    for (Player* player : seats_) player->reset();
    state_ = kWaiting;
    host_.answer(Jpacket(Cmd::NewHand).end());
    // Only the robots are made ready here; the player's own readiness has to come from him.
    for (Player* robot : robots()) makeReady(*robot);
}

}  // namespace cardhall::localtable
