/// The own garage, from which a tap gives one car to another player.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class PlayerCar : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1751, .dim = 0, .closesOnOutsideTap = true};

    static PlayerCar& startPlayerCar(int uid) { return open<PlayerCar>(uid); }
    static bool stopPlayerCar() { return dismiss(kStyle.tag); }

    explicit PlayerCar(int uid);

private:
    void kxCallback(int car);
    void sendCar(int car);

    int uid_;
};

}  // namespace cardhall
