/*
 * Writes the recharge event's dates and its `pay_event_min` figure from the configuration onto the
 * panel. The button closes this pop-up before it opens the diamond top-up, so the two do not
 * overlap.
 */
#include "minigames/activities/ActivityDouble.h"

#include "ui/dialogs/QuickBuy.h"

namespace cardhall {

ActivityDouble::ActivityDouble() : ActivityPopup(kStyle, "shuangbei") {
    const float right = panel().width();
    addPeriod("pay_event", {25, 130}, 26);
    panel().add<Label>({.at = {right - 180, 70}}, std::to_string(gameConfig()["pay_event_min"].asInt()), 26);
    addCloseButton(kCloseTag, {-1, 0});
    addButton(panel(), {.at = {right - 25, 110}, .anchor = kTopRight, .tag = kActionTag}, "activity-pay",
              {this, &ActivityDouble::pay}, {142, 59});
}

void ActivityDouble::pay() {
    stopActivityDouble();
    QuickBuy::startQuickBuy(QuickBuy::Tab::Diamonds);
}

}  // namespace cardhall
