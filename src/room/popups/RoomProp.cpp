/*
 * Builds a row of four prop buttons and enables each by canPlayProp, judged on the own seat as the
 * menu opens.
 */
#include "room/popups/RoomProp.h"

#include "ui/Ui.h"

namespace cardhall {

bool canPlayProp(PropType type, const PlayerModel& seat, int venue, bool swapInHighVenues) {
    switch (type) {
    // A swap needs see to be 1, and in venues 2 and 3 also the configured permission.
    case PropType::Huanpai: return seat.see == 1 && (swapInHighVenues || (venue != 2 && venue != 3));
    case PropType::Jinbi: return seat.jinbis == 0;
    // The two multiplier cards block each other: either value above 1 disables both.
    default: return seat.fanbei4s <= 1 && seat.fanbei8s <= 1;
    }
}

RoomProp::RoomProp(Selector chosen) : Popup(kStyle, "room-raise-bg.png") {
    setSelector(std::move(chosen));
    panel().setPosition({width() / 2 + 160, 270});
    const bool swapInHighVenues = gameConfig()["huanpai_isused"].asInt() != 0;
    // With a step of 156 the buttons stand at -234, -78, 78 and 234 from the middle.
    Point position = panel().center() + Point(-234, 10);
    for (const PropType type : {PropType::Huanpai, PropType::Jinbi, PropType::Fanbei4, PropType::Fanbei8}) {
        const Look states(fmt::format("room-{}", propOf(type).key));
        addButton(panel(), {.at = position, .tag = 200 + static_cast<int>(type)},
                  {states.normal, states.normal, states.pressed}, {this, &RoomProp::closeAndReport})
            .setEnabled(canPlayProp(type, model().seatPlayers.at(model().seatid), model().venueIndex,
                                    swapInHighVenues));
        position.x += 156;
    }
    panel().add<Label>({.at = {panel().width() / 2, 40}}, "道具出鞘，天下谁与争锋", 16);
}

}  // namespace cardhall
