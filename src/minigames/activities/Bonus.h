/// The daily login reward: a ladder of seven days, and the button that collects today's step.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class Bonus : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1803};
    /// What it reports. A collection that fails reports nothing.
    static constexpr int kClosed = 0, kCollected = 1;

    static Bonus& startBonus() { return open<Bonus>(); }
    void stopBonus() { close(); }

    Bonus();

private:
    void addDay(int day, Point position);
    void addStanding();
    void collect();
    void becomeVip();
};

}  // namespace cardhall
