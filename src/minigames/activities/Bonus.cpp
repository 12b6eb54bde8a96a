/*
 * Builds the seven-day reward ladder from the model and the configuration, with a line below it on
 * the player's login streak and VIP level. The reward can be taken in two ways: collect() waits
 * for the answer and updates the model, while becomeVip() sends the same request and goes straight
 * to the shop.
 */
#include "minigames/activities/Bonus.h"

#include "shop/store/Shop.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag { kCollect = 20, kClose = 21, kBecomeVip = 22 };

/// From the middle of the panel's bottom edge. The last day stands for every later one too.
constexpr Point kDays[] = {{-285, 390}, {-95, 390}, {95, 390}, {285, 390}, {-190, 220}, {0, 220}, {190, 220}};
constexpr int kLastDay = std::size(kDays);

constexpr Color kDayBlue{7, 63, 115};
constexpr Color kStandingYellow{255, 255, 5};

std::string standingText(int days, int vipLevel) {
    if (vipLevel == 0) return fmt::format("亲，您已连续登录{}天，您还不是VIP土豪玩家,马上升级!", days);
    // Levels start at 1 and the array at 0, so level 1 reads entry 0. Level 0 has returned above,
    // which keeps the index from becoming -1.
    return fmt::format("土豪，您已连续登录{}天，您是VIP{}玩家，每日额外赠送{}金币", days, vipLevel,
                       Utils::formatNum1(gameConfig()["vip_give_money"][vipLevel - 1].asInt()));
}

}  // namespace

Bonus::Bonus() : Popup(kStyle, commonPicture("bg3.png")) {
    addTitle("bonus-tip.png");
    for (int day = 1; day <= kLastDay; ++day) addDay(day, kDays[day - 1] + Point(panel().width() / 2, 0));
    addStanding();
    addCloseButton(kClose, {}, {this, [this] { closeAndReport(kClosed); }});
}

void Bonus::addDay(int day, Point position) {
    panel().add<Sprite>({.at = position}, "bonus-bg.png");
    panel().add<Label>({.at = position + Point(0, 50)},
                       fmt::format("第{}天{}", day, day == kLastDay ? "+" : ""), 22, kDayBlue);
    panel().add<Label>({.at = position - Point(0, 50)},
                       fmt::format("${}", gameConfig()["login_reward_money"][day - 1].asInt()), 22);
    // Ticks every day reached so far: with 3 login days, days 1 to 3 are ticked. From the seventh
    // day on, the whole ladder is.
    if (model().login_days >= day) panel().add<Sprite>({.at = position}, "bonus-ok.png");
}

void Bonus::addStanding() {
    const float middle = panel().width() / 2;
    const int level = model().getVipLevel(model().pay_total);
    panel().add<Label>({.at = {middle, 115}}, standingText(model().login_days, level), 24, kStandingYellow);
    if (level == 0) {
        addButton(panel(), {.at = {middle - 150, 60}, .tag = kBecomeVip, .scale = 0.9f}, "common-gain-vip",
                  {this, &Bonus::becomeVip});
    }
    // Without a VIP level it moves to the right to make room for the VIP button; otherwise it
    // stands alone in the middle. It is disabled once `is_get` is 1.
    addButton(panel(), {.at = {level == 0 ? middle + 200 : middle, 60}, .tag = kCollect},
              Look::withDisabled("bonus-get"), {this, &Bonus::collect})
        .setEnabled(model().is_get != 1);
}

void Bonus::collect() {
    request(*this, api().doLoginReward(), [this](const Reply& reply) {
        // The pop-up goes whatever the answer is; only a good one marks the reward as taken.
        remove();
        if (!reply.ok()) return GameToast::showGameToast("领取每日登陆奖励错误");
        model().is_get = 1;
        model().money = reply.data()["money"].asInt();
        report(kCollected);
    });
}

void Bonus::becomeVip() {
    stopBonus();
    api().doLoginReward();  // the next heartbeat brings the gold
    director().show<Shop>(Shop::Page::Vip);
}

}  // namespace cardhall
