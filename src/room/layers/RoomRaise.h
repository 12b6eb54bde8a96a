/// The strip of five chips from which a raise is chosen.
#pragma once

#include "room/BettingRules.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

/// Reports the chosen level. Those that are not above the current bet cannot be chosen.
class RoomRaise : public Popup {
public:
    static constexpr PopupStyle kStyle{
        .tag = 223, .dim = 50, .slide = Slide::None, .closesOnOutsideTap = true};

    RoomRaise(const RaiseLevels& levels, int curBet, Selector chosen);

private:
    void kxCallback(int level) { closeAndReport(level); }
};

}  // namespace cardhall
