/*
 * Draws the row frame and the price label, and holds two steps of a purchase: a question that
 * guards a callback, and a balance check that opens the payment when diamonds are short.
 */
#include "shop/store/Counter.h"

#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/shapes/DiamondPayment.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {

void Counter::frameRow(Node& row, bool flagged, int tag, Selector pressed) {
    row.add<Sprite>({.at = {590, 0}, .anchor = kBottom}, commonPicture("bg8.png"));
    if (flagged) row.add<Sprite>({.at = {1170, 136}, .anchor = kTopRight}, "shop-flag.png");
    addListButton(row, {.at = {1040, 70}, .tag = tag}, "shop-btn01.png", std::move(pressed));
}

void Counter::addPrice(Node& row, int diamonds) {
    row.add<Sprite>({.at = {980, 73}, .anchor = kLeft, .scale = 0.7f}, "common-rmb.png");
    row.add<Label>({.at = {1060, 73}}, std::to_string(diamonds), 30, kBrown);
}

void Counter::confirmPurchase(std::string_view goods, std::function<void()> confirmed) {
    // The callback moves into the closure because the answer comes after this method has returned.
    // An answer of 0 shows a toast and never runs it.
    const auto alertCallback = [confirmed = std::move(confirmed)](int yes) {
        if (!yes) return GameToast::showInGame("放弃了购买");
        confirmed();
    };
    AlertDialog::startAlertDialog(AlertDialog::Mode::Plain, {this, alertCallback})
        .setTitleContent("确认购买", fmt::format("您正在购买{}，确定购买吗？", goods));
}

bool Counter::payIfShort(int price, PayPosition position) {
    // With 30 diamonds, a price of 30 returns false and the caller goes on; a price of 31 returns
    // true, and the caller must stop.
    if (model().rmb >= price) return false;
    model().payPos = position;
    GameToast::showInGame("钻石不足，进入充值界面");
    payForDiamonds(price);
    return true;
}

}  // namespace cardhall
