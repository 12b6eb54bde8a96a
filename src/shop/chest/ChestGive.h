/// Locks one of the player's chests with a password, so that it can be given away.
#pragma once

#include "engine/widgets/EditBox.h"
#include "shop/chest/ChestRules.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

/// Reports only that the chest is locked.
class ChestGive : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 801, .slide = Slide::None};
    static constexpr int kLocked = 125;

    static ChestGive& startChestGive(const ChestRecord& chest) { return open<ChestGive>(chest); }

    explicit ChestGive(const ChestRecord& chest);

private:
    void lock();

    int chestId_;
    EditBox& password_;
};

}  // namespace cardhall
