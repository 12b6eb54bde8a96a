/*
 * Lays out one chip button for each raise level and hands the chosen level back through the
 * selector.
 */
#include "room/layers/RoomRaise.h"

#include "core/VisibleRect.h"
#include "room/layers/RoomChip.h"

namespace cardhall {

RoomRaise::RoomRaise(const RaiseLevels& levels, int curBet, Selector chosen)
    : Popup(kStyle, "room-raise-bg.png") {
    setSelector(std::move(chosen));
    panel().setAnchor(kLeft);
    panel().setPosition({VisibleRect::relativeX(455) - 81, 180});

    // Five chips with a step of 140 stand at -280, -140, 0, 140 and 280 from the middle.
    Point at = panel().center() + Point(-280, 10);
    for (int level : levels) {
        Look look(fmt::format("chip-{}-big", RoomChip::getFormatChip(level)));
        look.disabled = look.pressed;
        addButton(panel(), {.at = at, .tag = level}, look, {this, &RoomRaise::kxCallback})
            .setEnabled(level > curBet);
        at.x += 140;
    }
}

}  // namespace cardhall
