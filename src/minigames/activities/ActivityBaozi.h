/// The pet leopard, which makes gold every two hours. It reports the amount that was collected.
#pragma once

#include "minigames/activities/ActivityPopup.h"

namespace cardhall {

class ActivityBaozi : public ActivityPopup {
public:
    static constexpr PopupStyle kStyle{.tag = 1808};

    static ActivityBaozi& startActivityBaozi() { return open<ActivityBaozi>(); }
    void stopActivityBaozi() { close(); }

    /// The next even hour after this one.
    static constexpr int nextProductionHour(int hour) { return (hour / 2 + 1) * 2 % 24; }

    ActivityBaozi();

private:
    void updatePetInfo(const Reply& reply);
    void collect();
    void updatePetGet(const Reply& reply);

    KXButton& collect_;
};

}  // namespace cardhall
