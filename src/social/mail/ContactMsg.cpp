/*
 * Shows a text field for feedback and sends what was typed to the server. The picture behind the
 * field is itself a button with the same centre, so a tap on it opens the keyboard.
 */
#include "social/mail/ContactMsg.h"

#include "ui/Ui.h"
#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

ContactMsg::ContactMsg() : Layer(TabbedScreen::kPageSize) {
    pictures().loadSheet("MyRes/Msg/msg.plist");
    const Point middle = center() + Point(0, 40);
    add<Label>({.at = middle + Point(0, 160)}, "欢迎玩家给我们意见和建议，让我们把游戏做得更好！", 20);
    addButton(*this, {.at = middle, .scale = 1.2f}, "help-input-box.png",
              {this, [this] { field_->openIME(); }});
    field_ = &add<TextField>({.at = middle}, "输入您的反馈意见...", 20, 200);
    field_->setStringDisplaySize({614, 151});
    addButton(*this, {.at = middle - Point(0, 170)}, "common-send", {this, &ContactMsg::send});
    add<Label>({.at = middle - Point(0, 240)}, "小提示：客服回复后，内容将显示在个人消息内，请注意查看。",
               18);
}

void ContactMsg::send() {
    if (field_->getStr().size() < 8) return GameToast::showGameToast("不得少于8个字符。");
    const auto answered = [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("发送反馈错误");
        // The text is cleared on success alone, so after a failed request the player can send it
        // again without retyping.
        field_->setStr("");
        GameToast::showGameToast("感谢您的反馈！");
    };
    request(*this, api().doFeedback(field_->getStr()), answered, {.pollInterval = 0.1f});
}

}  // namespace cardhall
