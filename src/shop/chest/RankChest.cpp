/*
 * Collects a chest id and a password, checks both on the client and then asks the server to open
 * the chest. A successful reply carries the player's new totals of money and keys, which go into
 * the shared model, and the key line is then drawn again from there.
 */
#include "shop/chest/RankChest.h"

#include "shop/ShopParts.h"
#include "shop/chest/ChestRules.h"
#include "shop/store/Shop.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag { kSeq = 51, kPassword = 52, kOpen = 53, kKeys = 54 };

}  // namespace

RankChest::RankChest()
    : Layer(TabbedScreen::kPageSize),
      seq_(addInput(*this, {210, 340}, kSeq, 400, ChestRules::kSeqLength, "请输入宝箱ID")),
      password_(addInput(*this, {210, 240}, kPassword, 400, ChestRules::kSeqLength, "请输入宝箱密码")),
      keys_(add<Label>({.at = {60, 60}, .anchor = kLeft, .tag = kKeys}, "", 28)),
      effects_(add<CommonTip>({.z = CommonTip::kZ})) {
    addLine(*this, {60, 450},
            "注意：请认真核对宝箱ID和密码，准确输入，如果输错密码超过一定次数，宝箱会被系统锁定。", 28)
        .setBox(leftBox(600));
    addLine(*this, {60, 340}, "宝箱ID：", 30);
    addLine(*this, {60, 240}, "宝箱密码：", 30);
    addButton(*this, {.at = {390, 140}, .tag = kOpen}, "chest-get", {this, &RankChest::open});
    addButton(*this, {.at = {750, 60}, .tag = kKeys}, "chest-buy",
              {this, [] { director().show<Shop>(Shop::Page::Props); }});
    showKeys();
}

void RankChest::open() {
    // An empty refusal means that the input passed. Any other text is shown as it is, and no
    // request is sent.
    const std::string_view refusal = ChestRules::checkOpening(seq_.text(), password_.text());
    if (!refusal.empty()) return GameToast::showGameToast(refusal);
    request(*this, api().doSafeBoxGet(seq_.text(), password_.text()), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("领取宝箱错误");
        // The reply's money and yaoshi replace the model's values instead of being added to them;
        // give_money only feeds the effect.
        model().money = reply.data()["money"].asInt();
        model().yaoshi = reply.data()["yaoshi"].asInt();
        effects_.showMoneyLight(reply.data()["give_money"].asInt());
        // Cleared on success only, so that after an error the player can correct what was typed.
        seq_.setText("");
        password_.setText("");
        // Must come after yaoshi is stored, as the text is formatted from the model.
        showKeys();
    });
}

void RankChest::showKeys() {
    keys_.setText(fmt::format("剩余钥匙：{}, 每次消耗1把钥匙用于开启宝箱。", model().yaoshi));
}

}  // namespace cardhall
