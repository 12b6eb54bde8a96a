/// What a grab has brought. Both pop-ups show the model's opened packet as it is when they open.
#pragma once

#include "social/redpacket/RedScene.h"

namespace cardhall {

/// The packet's sender, the player's share and everybody else's.
class RedGetUI : public Popup {
public:
    static constexpr PopupStyle kStyle{
        .tag = 1202, .z = kRedPacketZ, .slide = Slide::None, .closesOnOutsideTap = true};

    static void startRedGetUI();

    RedGetUI();
};

/// The short celebration of the player's own grab.
class RedGetAni : public Popup {
public:
    static constexpr PopupStyle kStyle{
        .tag = 1201, .z = kRedPacketZ, .slide = Slide::None, .closesOnOutsideTap = true};

    static void startRedGetAni();

    RedGetAni();

private:
    void showPrize(int gold);
};

}  // namespace cardhall
