/*
 * Swaps the contents of one form node between a step that asks for a player id and a step that
 * asks for an amount. Each step empties the form first, so its widgets last only until the next
 * step begins. Looking up the player and offering the gold are left to GoldTransfer, which is
 * handed showTwo and transferred as the ways back into this class.
 */
#include "shop/chest/TransferChest.h"

#include "shop/ShopParts.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag {
    kGold = 54,
    kAsk = 100,
    kIdCaption,
    kId,
    kFind,
    kAmountCaption = 200,
    kAmount,
    kCancel,
    kOk,
    kAddFriend = 209,
    kUnit,
};

constexpr std::size_t kLongestNumber = 10;

constexpr const char* kRules =
    "1、自身携带的金币在10万以上并且VIP3以上的玩家才能直接支援；\n"
    "2、支援前请确认对方信息，以免造成不必要的损失；\n"
    "3、支援收取手续费请参考VIP说明，手续费在自己携带的金币中扣除。\n";

constexpr const char* kVipTooLow = "VIP必须达到VIP3以上才能够支援。";

}  // namespace

TransferChest::TransferChest()
    : Layer(TabbedScreen::kPageSize),
      gold_(add<Label>({.at = {180, 480}, .anchor = kLeft, .tag = kGold}, "", 30)),
      form_(add<Node>()) {
    add<Sprite>({.at = {60, 480}, .anchor = kLeft}, vipCrest(ownVipLevel()));
    add<Label>({.at = {60, 130}, .anchor = kTopLeft}, kRules, 28, kWhite, leftBox(1000));
    showOne();
}

void TransferChest::beginStep() {
    form_.removeAllChildren();
    gold_.setText("携带金币：" + Utils::formatNum(model().money));
}

void TransferChest::showOne() {
    beginStep();
    addLine(form_, {60, 400}, "请输入对方的玩家ID号，核实信息后进行支援", 30).setTag(kAsk);
    addLine(form_, {60, 320}, "玩家ID：", 30).setTag(kIdCaption);
    EditBox& id = addInput(form_, {200, 320}, kId, 400, kLongestNumber, "请输入玩家ID");
    id.setText(typedId_);
    // The captured edit box and this button are both children of form_, so beginStep removes them
    // together and the reference serves for as long as the button does.
    addButton(form_, {.at = {400, 220}, .tag = kFind}, "chest-find",
              {this, [this, &id] { lookUp(id.text()); }});
}

void TransferChest::lookUp(const std::string& typed) {
    // Kept outside the form, whose edit box is gone by step two, so that showOne can fill the id
    // in again after a cancel.
    typedId_ = typed;
    GoldTransfer::lookUp(*this, typed, {this, &TransferChest::showTwo});
}

void TransferChest::showTwo(const TransferReceiver& receiver) {
    beginStep();
    GoldTransfer::addReceiver(form_, {102, 380}, receiver);
    addButton(form_, {.at = {850, 380}, .tag = kAddFriend}, "chest-addfriend",
              {this, [uid = receiver.uid] { routes().askToBeFriends(uid); }});

    addLine(form_, {60, 280}, "支援金额：", 30).setTag(kAmountCaption);
    EditBox& amount = addInput(form_, {200, 280}, kAmount, 400, kLongestNumber, "请输入支援金额");
    addLine(form_, {620, 280}, "万（支援单位以万为单位）", 30).setTag(kUnit);
    // The receiver is copied because the button outlives this call. The amount's box is captured
    // by reference, since its text must be read when the button is pressed and not now.
    const auto offer = [this, receiver, &amount] {
        GoldTransfer::offer(*this, receiver, amount.text(), kVipTooLow, {this, &TransferChest::transferred});
    };
    addButton(form_, {.at = {300, 180}, .tag = kCancel}, "common-cancel", {this, &TransferChest::showOne});
    addButton(form_, {.at = {600, 180}, .tag = kOk}, "common-ok", {this, offer});
}

void TransferChest::transferred() {
    // Makes the next transfer start with an empty id; a cancel goes straight to showOne and keeps
    // it.
    typedId_.clear();
    showOne();
}

}  // namespace cardhall
