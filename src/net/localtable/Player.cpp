/*
 * Turns a player into JSON for the snapshot and for the result of a hand, both built on one shared
 * set of members, and clears the state of a hand.
 */
#include "net/localtable/Player.h"

#include "net/localtable/Jpacket.h"

namespace cardhall::localtable {
namespace {

Json::Value standingOf(const Player& player) {
    return withMembers({}, {{"seatid", player.seatid},
                            {"uid", player.uid},
                            {"level", player.level},
                            {"exp", player.exp},
                            {"cooldou", player.cooldou},
                            {"money", player.money},
                            {"coin", player.coin},
                            {"total_board", player.total_board},
                            {"total_win", player.total_win},
                            {"pcount", player.pcount}});
}

}  // namespace

// The cards, the gold and the last winnings stay as they are. Robots lose their ready mark here
// too.
void Player::reset() {
    ready = false;
    role = kFarmer;
    planes = bombs = rockets = 0;
}

Json::Value Player::profile() const {
    return withMembers(standingOf(*this), {{"ready", ready ? 1 : 0},
                                           {"name", name},
                                           {"sex", sex},
                                           {"birthday", birthday},
                                           {"zone", zone},
                                           {"vtime", vtime},
                                           {"rtime", rtime}});
}

Json::Value Player::result() const {
    // cur_money has no sign, and the entry does not itself say whether it was won or lost.
    Json::Value entry =
        withMembers(standingOf(*this), {{"cur_money", cur_money}, {"cur_coin", cur_coin}, {"role", role}});
    // toJson() would write an empty hand as [0], so the key is left out instead.
    if (holes.size() > 0) entry["holes"] = toJson(holes.copy_cards());
    return entry;
}

}  // namespace cardhall::localtable
