/// The slot machine's layer of amounts and announcements.
#pragma once

#include "ui/effects/CommonTip.h"

namespace cardhall {

/// The paying hands are numbered from 0, the best.
inline constexpr int kSlotHandCount = 9;

class SlotTip : public CommonTip {
public:
    void showHint(bool plus, int amount) { showMoneyHint(center(), plus, amount); }
    /// Nothing for a number that is no paying hand.
    void showWinType(int type);
    void showWinMoney(int amount);

private:
    Sprite& addTurningLight(Point at, std::string_view picture, float secondsPerTurn);
};

}  // namespace cardhall
