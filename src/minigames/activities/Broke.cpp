/*
 * Asks the server how many relief claims are left today, then words the offer to suit and enables
 * the claim button if there is one. A good claim takes the new balance into the model and closes
 * the pop-up. The other button closes it and opens the diamond top-up. If the first request fails,
 * the pop-up closes itself.
 */
#include "minigames/activities/Broke.h"

#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"

namespace cardhall {
namespace {

enum Tag { kTopUp = 20, kClaim = 21 };

/// Hears of the touches that the spinner is about to swallow.
class TouchWatcher : public Node {
public:
    explicit TouchWatcher(Callback<Touch> began) : began_(std::move(began)) {
        // One step off the menu priority, to be ahead of the spinner, and without swallowing, so
        // that the touch still travels on.
        listenForTouches(kMenuPriority - 1, Swallow::No);
    }

protected:
    bool onTouchBegan(const Touch& touch) override {
        began_(touch);
        return false;
    }

private:
    Callback<Touch> began_;
};

}  // namespace

Broke::Broke()
    : Popup(kStyle, commonPicture("bg14.png")),
      claim_(addButton(panel(), {.at = {panel().width() / 2 - 150, 70}, .tag = kClaim},
                       Look::withDisabled("broke-get"), {this, &Broke::claim})) {
    addTitle("broke-tip.png");
    claim_.setEnabled(false);
    addButton(panel(), {.at = {panel().width() / 2 + 150, 70}, .tag = kTopUp}, "broke-buy",
              {this, &Broke::topUp});

    const Weak<Node> wait = request(*this, api().doBrokeNum(), [this](const Reply& reply) {
        if (reply.ok()) return showOffer(reply.data()["num"].asInt());
        GameToast::showGameToast("获取剩余破产信息错误");
        stopBroke();
    });
    // Hung on the waiting node, so the watcher lasts only as long as the wait does. It lets a
    // touch outside the panel close the pop-up even before the answer is in.
    wait->add<TouchWatcher>({}, Callback<Touch>(this, [this](const Touch& touch) { onTouchBegan(touch); }));
}

bool Broke::onTouchBegan(const Touch& touch) {
    if (!isOnPanel(touch.location)) stopBroke();
    return true;
}

void Broke::showOffer(int claimsLeft) {
    const std::int64_t perDay = gameConfig()["broke_num_max"].asInt();
    const int gold = gameConfig()["broke_give_money"].asInt();
    if (claimsLeft > 0) {
        // With 3 claims a day and 2 left, this is bankruptcy 3 - 2 + 1 = 2, and the line below
        // promises 2 - 1 = 1 more after this claim.
        addText(fmt::format("亲，这是您第{}次破产了，小强叫你来领{}金币回去咸鱼翻身！",
                            perDay - claimsLeft + 1, gold),
                100, 28, 80);
        addText(fmt::format("赠送{}金币，您还可以免费领取{}次。", gold, claimsLeft - 1), 200, 28, 170);
    } else {
        addText(fmt::format("今日免费领取次数({})已达上限，眼看就要赢钱了，充几块继续爽一把吗？", perDay),
                100, 26, 80);
        addText(fmt::format("赠送{}金币，明天再来领取吧！", gold), 200, 26, 80);
    }
    claim_.setEnabled(claimsLeft > 0);
}

// `margins` is the sum of both sides. The text starts at 40, so 80 leaves 40 on the right as well,
// and 170 leaves 130.
void Broke::addText(std::string text, float belowTop, float fontSize, float margins) {
    panel().add<Label>({.at = {40, panel().height() - belowTop}, .anchor = kTopLeft}, std::move(text),
                       fontSize, kWhite, leftBox(panel().width() - margins, 120));
}

void Broke::claim() {
    request(*this, api().doBrokeGet(), [this](const Reply& reply) {
        // A failed claim leaves the pop-up open and the button enabled, so the player can try
        // again.
        if (!reply.ok()) return GameToast::showGameToast("获取免费金币错误");
        model().money = reply.data()["money"].asInt();
        GameToast::showGameToast(fmt::format("获得 {} 免费金币", reply.data()["broke_give_money"].asInt()));
        stopBroke();
    });
}

void Broke::topUp() {
    stopBroke();
    QuickBuy::startQuickBuy(QuickBuy::Tab::Diamonds);
}

}  // namespace cardhall
