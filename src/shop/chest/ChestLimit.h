/// The table of how many chests, of how much gold, each VIP level may keep.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class ChestLimit : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 800};

    static void startChestLimit() { open<ChestLimit>(); }

    ChestLimit();
};

}  // namespace cardhall
