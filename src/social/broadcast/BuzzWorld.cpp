/*
 * Lays out an input, a send button and the bubbles of the broadcast history. sendCallback checks
 * the text and the gold, then hands the line to LabaTimer, which calls initChat when this page is
 * shown.
 */
#include "social/broadcast/BuzzWorld.h"

#include "social/Redraw.h"
#include "social/broadcast/BuzzScene.h"
#include "social/broadcast/LabaTimer.h"
#include "ui/Ui.h"
#include "ui/shapes/BubbleList.h"

namespace cardhall {
namespace {

enum Tag { kSend = 16, kHistory = 200 };

}  // namespace

BuzzWorld::BuzzWorld() : Layer(BuzzScene::kPageSize) {
    add<Sprite>({.at = {98, 531}}, "buzz-world-tip.png");
    add<Sprite>({.at = {450, 0}, .anchor = kBottom}, "buzz-button.png");
    const int fee = gameConfig()["buzz_money"].asInt();
    input_ = &addPanelInput(*this, {30, 50}, 690, fmt::format("点击此处输入，每次发言收费{}金币", fee), 40);
    addButton(*this, {.at = {810, 50}, .tag = kSend}, "common-send", {this, &BuzzWorld::sendCallback});
    initChat();
}

void BuzzWorld::initChat() {
    // The redraw may be put off, but the history is read only when it runs, so lines that came in
    // meanwhile are included.
    redrawWhenUncovered(*this, [this] {
        replace<BubbleList>({.at = {450, 502}, .anchor = kTop, .tag = kHistory}, kBroadcastBubbles,
                            model().broadcastHistory);
    });
}

void BuzzWorld::sendCallback() {
    // Both refusals leave the typed text in the input; it is cleared only after sending.
    if (input_->text().size() < 2) return GameToast::showGameToast("内容必须大于2个字符");
    if (!mayBroadcast()) return;
    LabaTimer::getInstance().broadcast(input_->text());
    input_->setText("");
}

}  // namespace cardhall
