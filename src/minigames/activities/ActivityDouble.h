/// Announces the double-recharge event, and leads to the diamond top-up.
#pragma once

#include "minigames/activities/ActivityPopup.h"

namespace cardhall {

class ActivityDouble : public ActivityPopup {
public:
    static constexpr PopupStyle kStyle{.tag = 1806};

    static ActivityDouble& startActivityDouble() { return open<ActivityDouble>(); }
    void stopActivityDouble() { close(); }

    ActivityDouble();

private:
    void pay();
};

}  // namespace cardhall
