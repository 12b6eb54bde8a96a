/*
 * Offers the entertainment games that the configuration opens and passes a tap to the matching
 * entry function.
 */
#include "lobby/venues/YuleVenue.h"

#include "lobby/venues/VenueChooser.h"

namespace cardhall {
namespace {

enum Tag { kPrizeWheel = 10, kSlotMachine = 11 };

std::vector<VenueCard> openGames() {
    const int wheel = gameConfig()["lottery_isopen"].asInt();
    const int slot = gameConfig()["slot_isopen"].asInt();
    // A game needs its own switch at 1 and the other's at 0 or 1: wheel 1 with slot 2 gives an
    // empty menu.
    const auto isSwitch = [](int value) { return value == 0 || value == 1; };
    std::vector<VenueCard> cards;
    if (wheel == 1 && isSwitch(slot)) cards.push_back({kPrizeWheel, "lobby-sub-venue-lottery.png"});
    if (slot == 1 && isSwitch(wheel)) cards.push_back({kSlotMachine, "lobby-sub-venue-slot.png"});
    return cards;
}

}  // namespace

YuleVenue::YuleVenue() : BottomSheet(kStyle, "lobby-yule-tip.png", 40) {
    addCards(openGames(), 2, {this, &YuleVenue::kxCallback});
}

void YuleVenue::kxCallback(int tag) {
    // The entry functions look at the switches again, so a game closed while the menu stands open
    // is refused.
    if (tag == kPrizeWheel) return enterPrizeWheel();
    enterSlotMachine();
}

}  // namespace cardhall
