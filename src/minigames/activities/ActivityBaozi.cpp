/*
 * Fills the pet's panel from one request and collects its gold with a second. The button stays
 * disabled until the first answer shows gold waiting. A good collection writes the new balance to
 * the model, reports the amount and removes the pop-up; a failed one leaves it open for another
 * press.
 */
#include "minigames/activities/ActivityBaozi.h"

namespace cardhall {
namespace {

enum Tag { kLevel = 11, kWaiting = 12, kNextTime = 13 };

constexpr int kSecondsPerHour = 3600;

}  // namespace

ActivityBaozi::ActivityBaozi()
    : ActivityPopup(kStyle, "baozi"),
      collect_(addButton(panel(), {.at = {panel().width() / 2, 340}, .tag = kActionTag},
                         Look::withDisabled("broke-get"), {this, &ActivityBaozi::collect})) {
    for (const auto& [tag, x] : {std::pair(kLevel, 100), {kWaiting, 330}, {kNextTime, 610}}) {
        panel().add<Label>({.at = {x, 280}, .tag = tag}, "", 26, kPaleYellow);
    }
    addCloseButton(kCloseTag, {}, {this, &ActivityBaozi::stopActivityBaozi});
    collect_.setEnabled(false);
    request(*this, api().doPetInfo(), std::bind_front(&ActivityBaozi::updatePetInfo, this), kSlowPoll);
}

void ActivityBaozi::updatePetInfo(const Reply& reply) {
    if (!reply.ok()) return GameToast::showGameToast("养豹子获取错误");
    const int waiting = reply.data()["money"].asInt();
    panel().child<Label>(kLevel)->setText(fmt::format("豹子等级：{}级", reply.data()["level"].asInt()));
    panel().child<Label>(kWaiting)->setText(fmt::format("吐槽金币：{}金币", waiting));
    if (waiting <= 0) {
        // The hour may be a running count beyond 24, since nextProductionHour() wraps its result:
        // 37 gives (18 + 1) * 2 = 38, which wraps to 14 and reads 14:10:00.
        const int hour = nextProductionHour(Utils::getCurrentTime() / kSecondsPerHour);
        panel().child<Label>(kNextTime)->setText(fmt::format("预计领取时间：{:02}:10:00", hour));
    }
    collect_.setEnabled(waiting > 0);
}

void ActivityBaozi::collect() {
    request(*this, api().doPetGet(), std::bind_front(&ActivityBaozi::updatePetGet, this), kSlowPoll);
}

void ActivityBaozi::updatePetGet(const Reply& reply) {
    // Tested ahead of the general failure, so that an empty pet gets a message of its own.
    if (reply.ret() == kNothingLeft) return GameToast::showGameToast("您没有可以领取金币。");
    if (!reply.ok()) return GameToast::showGameToast("领取金币信息错误。");
    model().money = reply.data()["money"].asInt();
    report(reply.data()["getmoney"].asInt());
    remove();
}

}  // namespace cardhall
