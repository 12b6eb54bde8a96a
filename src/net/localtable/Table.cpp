/*
 * Takes requests by their command and leads the table from joining to the first question of the
 * bidding. The first join seats the robots and then the player, and his ready message shuffles,
 * deals and opens the bidding. Players live in a map while the seats point into it, so the two
 * have to change together. Answers leave through the host, and so do the robots' own moves, as
 * requests.
 */
#include "net/localtable/Table.h"

#include <algorithm>

namespace cardhall::localtable {
namespace {

constexpr std::array kRobotUids{2, 3};
constexpr int kPlayerSex = 1, kRobotSex = 2;
constexpr int kFewestGoodBombs = 1, kMostGoodBombs = 3;

}  // namespace

// The host may still be under construction, as LocalServer passes itself from a member
// initializer. It is only stored here, not called, and it has to outlive the table.
Table::Table(TableHost& host, TableRules rules)
    : host_(host), rules_(rules), random_([&host](int low, int high) { return host.random(low, high); }) {}

void Table::handle(JsonView request) {
    switch (static_cast<Cmd>(request["cmd"].asInt())) {
    case Cmd::Join: return handler_join_table(request);
    case Cmd::Ready: return handler_game_ready(request);
    case Cmd::Bid:
    case Cmd::Rob: return handler_preplay(request);
    case Cmd::Play: return handler_play_card(request);
    case Cmd::Logout: return handler_logout();
    default: return;
    }
}

/// Joining again changes nothing, and only repeats the answers.
void Table::handler_join_table(JsonView request) {
    // True at the first join and again after a logout, which empties the map.
    if (players_.empty()) {
        host_.seedRandom(static_cast<std::uint32_t>(host_.now()));
        seatRobots();
        state_ = kWaiting;
    }
    const int uid = request["uid"].asInt();
    add_player({.uid = uid, .name = host_.playerName(), .sex = kPlayerSex, .money = host_.playerMoney()});

    // The robots sat down first, so the last seat is the player's. Someone who found no seat gets
    // no answer.
    const Player* player = seats_.back();
    if (!player || player->uid != uid) return;
    broadcast(Cmd::Joined, *player, {{"vid", player->vid}, {"zid", player->zid}, {"tid", player->tid}});
    table_info_broadcast();
}

void Table::handler_game_ready(JsonView request) {
    goodCards_ = false;
    if (state_ != kWaiting) return;
    goodCards_ = request["good_card"].asInt() != 0;
    const auto found = players_.find(request["uid"].asInt());
    // A repeated ready message stops here and cannot deal a second time.
    if (found == players_.end() || found->second.ready) return;
    makeReady(found->second);
    start_game();
}

void Table::handler_logout() {
    state_ = kClosed;
    while (!players_.empty()) del_player(players_.begin()->first);
}

void Table::seatRobots() {
    const auto names = robotNames(random_);
    for (std::size_t i = 0; i < kRobotUids.size(); ++i)
        add_player({.uid = kRobotUids[i], .name = names[i], .sex = kRobotSex, .ready = true});
}

void Table::add_player(Player player) {
    player.tid = rules_.tid;
    const auto [entry, isNew] = players_.emplace(player.uid, player);
    // The seat has to point at the stored entry, since the parameter ends with this call. A uid
    // already present keeps its old entry and seat.
    if (isNew && sit_down(entry->second) == kNoSeat) players_.erase(entry);
}

int Table::sit_down(Player& player) {
    // With no seat free the search ends at the number of seats, which has to be the value of
    // kNoSeat.
    player.seatid = static_cast<int>(std::find(seats_.begin(), seats_.end(), nullptr) - seats_.begin());
    if (player.seatid != kNoSeat) seats_[player.seatid] = &player;
    return player.seatid;
}

void Table::del_player(int uid) {
    // The seat is given up while the entry it points to still exists.
    stand_up(players_.at(uid));
    players_.erase(uid);
}

void Table::table_info_broadcast() {
    Json::Value profiles;
    for (const auto& [uid, player] : players_) profiles.append(player.profile());
    host_.answer(Jpacket(Cmd::Snapshot, {{"players", profiles}, {"state", state_}}).end());
}

void Table::makeReady(Player& player) {
    player.ready = true;
    broadcast(Cmd::IsReady, player);
}

void Table::start_game() {
    reset();
    // The seed rests on the table and the second, so equal values give the same deal.
    const auto seed = static_cast<std::uint32_t>(rules_.tid + host_.now());
    Deck deck;
    goodCards_ ? deck.fill(seed, kFewestGoodBombs, kMostGoodBombs) : deck.fill();
    deck.shuffle(seed);
    for (Player* player : seats_) {
        player->holes = {};
        // Hands go out in seat order, so the bombs set aside for the last hand reach the last
        // seat.
        deck.get_hole_cards_bomb(player->holes);
        broadcast(Cmd::Dealt, *player, {{"holes", toJson(player->holes.copy_cards())}});
    }
    deck.get_community_cards(hand_.comms);

    state_ = kBidding;
    hand_.action = kLowestBid;
    hand_.opening = hand_.current = random_(0, kSeats - 1);
    start_preplay_one();
}

void Table::broadcast(Cmd cmd, const Player& player, Members members) {
    Jpacket packet(cmd, members);
    packet.value["uid"] = player.uid;
    packet.value["seatid"] = player.seatid;
    host_.answer(packet.end());
}

// The move carries the robot's uid and has the form of a player's request, instead of calling a
// handler directly.
void Table::robotSends(Cmd cmd, Members members) {
    Jpacket packet(cmd, members);
    packet.value["uid"] = current().uid;
    host_.request(packet.end());
}

}  // namespace cardhall::localtable
