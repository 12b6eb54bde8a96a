/// The recharge draw: during the event, recharging earns draws for gold and prop cards.
#pragma once

#include "minigames/activities/ActivityPopup.h"

namespace cardhall {

class ActivityDailyLottery : public ActivityPopup {
public:
    static constexpr PopupStyle kStyle{.tag = 1807};

    static ActivityDailyLottery& startActivityDailyLottery() { return open<ActivityDailyLottery>(); }
    void stopActivityDailyLottery() { close(); }

    ActivityDailyLottery();

private:
    void updateLotteryTimes(const Reply& reply);
    void drawPrize();
    void updateLotteryTimesGet(const Reply& reply);
    void takeDrawsLeft(const Reply& reply);

    int drawsLeft_ = 0;
};

}  // namespace cardhall
