/*
 * Shows how many draws the player has left and lets them draw while that number is above zero. The
 * count comes from the server twice, first when the pop-up opens and then with each good draw, and
 * both answers pass through takeDrawsLeft(), which keeps the field and the label in step.
 */
#include "minigames/activities/ActivityDailyLottery.h"

#include "core/Catalog.h"

namespace cardhall {
namespace {

constexpr int kDrawsLeftTag = 201;
constexpr int kGoldPrize = 0;  ///< the other types are the props'

// A type that the catalogue does not have still gets a general message, so a prize is announced in
// every case.
std::string prizeMessage(int type, int count) {
    if (type == kGoldPrize) return fmt::format("恭喜您抽到{}个金币", count);
    if (const Prop* prop = findProp(type)) return fmt::format("恭喜您抽到{}张{}", count, prop->name);
    return fmt::format("恭喜您抽到{}个奖品", count);
}

}  // namespace

ActivityDailyLottery::ActivityDailyLottery() : ActivityPopup(kStyle, "lottery") {
    addPeriod("lottery_times", {50, 93}, 28);
    panel().add<Label>({.at = {384, 140}, .tag = kDrawsLeftTag}, "0", 30);
    panel().add<Label>({.at = {274, 90}}, std::to_string(gameConfig()["lottery_times_rmb"].asInt()), 30);
    panel().add<Label>({.at = {568, 90}}, "1", 30);
    addCloseButton(kCloseTag, {}, {this, &ActivityDailyLottery::stopActivityDailyLottery});
    addButton(panel(), {.at = panel().center() + Point(0, 100), .tag = kActionTag}, "lobby-lottery-btn",
              {this, &ActivityDailyLottery::drawPrize});
    request(*this, api().doLotteryTimes(), std::bind_front(&ActivityDailyLottery::updateLotteryTimes, this),
            kSlowPoll);
}

void ActivityDailyLottery::updateLotteryTimes(const Reply& reply) {
    if (!reply.ok()) return GameToast::showGameToast("抽奖信息获取错误");
    takeDrawsLeft(reply);
}

void ActivityDailyLottery::drawPrize() {
    // The count starts at 0, so a press before the first answer has arrived is refused here too,
    // without a request.
    if (drawsLeft_ <= 0) return GameToast::showGameToast("您还没有抽奖次数");
    request(*this, api().doLotteryTimesGet(),
            std::bind_front(&ActivityDailyLottery::updateLotteryTimesGet, this), kSlowPoll);
}

/// The prize itself comes with the next heartbeat.
void ActivityDailyLottery::updateLotteryTimesGet(const Reply& reply) {
    // Either failure returns before takeDrawsLeft(), which leaves the count shown as it was.
    if (reply.ret() == kNothingLeft) return GameToast::showGameToast("您没有机会抽奖。");
    if (!reply.ok()) return GameToast::showGameToast("抽奖信息错误。");
    takeDrawsLeft(reply);
    GameToast::showGameToast(prizeMessage(reply.data()["type"].asInt(), reply.data()["num"].asInt()));
}

void ActivityDailyLottery::takeDrawsLeft(const Reply& reply) {
    // Takes the server's figure as it is and does not count down here.
    drawsLeft_ = reply.data()["lottery_times"].asInt();
    panel().child<Label>(kDrawsLeftTag)->setText(std::to_string(drawsLeft_));
}

}  // namespace cardhall
