/// The menu of the four props that can be played in a hand. Those that cannot be played now are grey.
#pragma once

#include "core/Catalog.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

/// Owning cards is no condition: a prop's pop-up buys what is missing.
bool canPlayProp(PropType type, const PlayerModel& seat, int venue, bool swapInHighVenues);

/// Reports 200 plus the chosen prop's type.
class RoomProp : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 604, .slide = Slide::None, .closesOnOutsideTap = true};

    static RoomProp& startRoomProp(Selector chosen) { return open<RoomProp>(std::move(chosen)); }
    static bool stopRoomProp() { return dismiss(kStyle.tag); }

    explicit RoomProp(Selector chosen);
};

}  // namespace cardhall
