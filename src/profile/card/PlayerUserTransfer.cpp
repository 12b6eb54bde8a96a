/*
 * Runs a two-step form for giving gold: find the receiver by id, then enter an amount. Both steps
 * build into form_, while the crest, the rules and the gold line lie outside it and survive the
 * change. GoldTransfer does the look-up and the offer.
 */
#include "profile/card/PlayerUserTransfer.h"

#include "shop/ShopParts.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag { kGold = 54, kId = 102, kFind = 103, kAmountCaption = 200, kAmount, kOk = 203, kUnitCaption = 210 };

constexpr std::size_t kLongestNumber = 10;

constexpr const char* kRules =
    "1、自身携带的金币在10万以上并且VIP3以上的玩家才能直接支援；\n"
    "2、支援收取手续费请参考VIP说明，手续费在自己携带的金币中扣除。\n";

}  // namespace

PlayerUserTransfer::PlayerUserTransfer() : Layer({842, 556}), form_(add<Node>()) {
    pictures().loadSheet("MyRes/Chest/chest.plist");
    add<Sprite>({.at = {59, 440}, .anchor = kLeft}, vipCrest(ownVipLevel()));
    add<Label>({.at = {39, 100}, .anchor = kTopLeft, .z = 1}, kRules, 25, kWhite, leftBox(1000));
    add<Label>({.at = {179, 440}, .anchor = kLeft, .tag = kGold},
               "携带金币：" + Utils::formatNum(model().money), 30);
    showOne();
}

void PlayerUserTransfer::showOne() {
    addLine(form_, {59, 340}, "请输入对方的玩家ID号，核实信息后进行支援", 30);
    addLine(form_, {59, 240}, "玩家ID：", 30);
    EditBox& id = addInput(form_, {209, 240}, kId, 300, kLongestNumber, "请输入玩家ID");
    // Holding the box by reference works because box and button are both children of form_ and are
    // removed together. The text is read at the tap.
    const auto lookUp = [this, &id] {
        GoldTransfer::lookUp(*this, id.text(), {this, &PlayerUserTransfer::showTwo});
    };
    addButton(form_, {.at = {422, 140}, .tag = kFind}, "chest-find", {this, lookUp});
}

void PlayerUserTransfer::showTwo(const TransferReceiver& receiver) {
    form_.removeAllChildren();
    GoldTransfer::addReceiver(form_, {101, 340}, receiver);
    addLine(form_, {59, 240}, "支援金额：", 30).setTag(kAmountCaption);
    EditBox& amount = addInput(form_, {209, 240}, kAmount, 300, kLongestNumber, "请输入支援金额");
    addLine(form_, {519, 240}, "万（以万为单位）", 30).setTag(kUnitCaption);
    // receiver is copied, since the caller's may be gone by the tap: PlayerUser passes a
    // temporary. The typed text goes on unconverted, and 5 stands for 50,000 gold.
    const auto offer = [this, receiver, &amount] {
        GoldTransfer::offer(*this, receiver, amount.text(), "VIP必须达到VIP3以上才能支援。");
    };
    addButton(form_, {.at = {422, 140}, .tag = kOk}, "common-ok", {this, offer});
}

}  // namespace cardhall
