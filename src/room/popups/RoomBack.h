/// The table's back menu: another table, the lobby, or stay.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class RoomBack : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 601, .dim = 50, .closesOnOutsideTap = true};
    /// What it reports.
    static constexpr int kSwitchTable = 21, kLeave = 22, kCancel = 23;

    static RoomBack& startRoomBack(Selector chosen) { return open<RoomBack>(std::move(chosen)); }
    static bool stopRoomBack() { return dismiss(kStyle.tag); }

    explicit RoomBack(Selector chosen);
};

}  // namespace cardhall
