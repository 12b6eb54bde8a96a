/*
 * Asks for a password and has the server lock one chest with it. Local checks come first; a
 * refusal or a server error leaves the pop-up open for another try, while success closes it with
 * the report kLocked, on which the opener can reload its chests.
 */
#include "shop/chest/ChestGive.h"

#include "shop/ShopParts.h"
#include "shop/store/Shop.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag { kTitle = 9, kOk = 20, kCancel = 21, kClose = 22, kBuyLocks = 23, kPassword = 51 };

}  // namespace

// The input is made in the initialiser list because password_ is a reference and must be bound
// there.
ChestGive::ChestGive(const ChestRecord& chest)
    : Popup(kStyle, commonPicture("bg3.png")),
      chestId_(chest.id),
      password_(addInput(panel(), {300, 260}, kPassword, 300, ChestRules::kPasswordLength, "密码")) {
    addTitle("chest-give-tip.png", kTitle);
    addLine(panel(), {80, 440}, "宝箱ID: " + chest.seq, 28);
    addLine(panel(), {80, 350}, "宝箱金币: " + Utils::formatNum1(chest.gold), 28);
    addLine(panel(), {80, 260}, "转赠宝箱密码: ", 28);
    addLine(panel(), {80, 60}, fmt::format("剩余锁：{}, 每次消耗1把锁用于加密宝箱。", model().jiamisuo), 28);

    const float w = panel().width();
    addButton(panel(), {.at = {3 * w / 4 - 30, 150}, .tag = kOk}, "common-ok", {this, &ChestGive::lock});
    addButton(panel(), {.at = {w / 4 + 30, 150}, .tag = kCancel}, "common-cancel", {this, &ChestGive::close});
    addButton(panel(), {.at = {w - 100, 60}, .tag = kBuyLocks}, "chest-buy",
              {this, [] { director().show<Shop>(Shop::Page::Props); }});
    addCloseButton(kClose);
}

void ChestGive::lock() {
    // Reads the lock count afresh, so locks bought since the label was written do count.
    const std::string_view refusal = ChestRules::checkLocking(model().jiamisuo, password_.text());
    if (!refusal.empty()) return GameToast::showGameToast(refusal);
    request(*this, api().doSafeBoxUpgrade(chestId_, password_.text()), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("升级宝箱错误");
        closeAndReport(kLocked);
    });
}

}  // namespace cardhall
