/*
 * Shows the player's level, the total paid and the sum missing to the next level, above a list of
 * 18 levels. The figures are read from the model and the configuration when the page is built. A
 * press on a row stores the pay position and opens the diamond top-up, whichever level the row
 * shows.
 */
#include "shop/store/ShopVip.h"

#include <numeric>

#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"

namespace cardhall {
namespace {

constexpr int kTopLevel = 18;

/// The total recharge in yuan that gives the level.
std::int64_t thresholdOf(int level) {
    // Levels count from 1 and the array from 0: level 1 reads entry 0 and level 18 reads entry 17.
    // Level 0 has no entry and must not be passed.
    return gameConfig()["vip_config"][level - 1].asInt();
}

}  // namespace

ShopVip::ShopVip() {
    addStanding();
    addLine(*this, {50, 470},
            "小贴士: 充值累计达到相应金额，即可获得尊贵VIP称号，享受各种VIP特权；VIP终身有效，早充早实惠！",
            24, kYellow);
    std::vector<int> levels(kTopLevel);
    // Fills in 1 to 18, so that the value handed to fillRow is the level itself.
    std::iota(levels.begin(), levels.end(), 1);
    addList(*this, {}, {.view = {1180, 450}, .row = kRowSize}, std::move(levels),
            std::bind_front(&ShopVip::fillRow, this));
}

void ShopVip::addStanding() {
    const auto addFigure = [this](float captionX, std::string caption, float valueX, std::string value) {
        addLine(*this, {captionX, 505}, std::move(caption), 26);
        addLine(*this, {valueX, 505}, std::move(value), 26, kYellow);
    };
    const int level = ownVipLevel(), paid = model().pay_total;
    addFigure(50, "当前VIP等级：", 220, level == 0 ? "还不是VIP" : fmt::format("VIP{}", level));
    addFigure(420, "累计充值：", 550, fmt::format("{}元", paid));
    // The top level has no next threshold; going on would ask for level 19.
    if (level == kTopLevel) return;
    // If the next threshold is 100 and 30 has been paid, the figure shown is 70.
    addFigure(720, level == 0 ? "升级到VIP1还需：" : fmt::format("升级到VIP{}还需: ", level + 1), 934,
              fmt::format("{}元", thresholdOf(level + 1) - paid));
}

void ShopVip::fillRow(Node& row, int level) {
    frameRow(row, true, level, {this, &ShopVip::kxCallback});
    row.add<Sprite>({.at = {40, 70}, .anchor = kLeft}, vipCrest(level));
    addLine(row, {180, 70}, fmt::format("VIP{}", level), 30, kBrown);
    addLine(row, {300, 70}, gameConfig()["vip_desc"][level - 1].asString(), 26, kBrown).setBox(leftBox(500));
    row.add<Label>({.at = {1040, 73}}, fmt::format("{} 元", thresholdOf(level)), 30, kBrown);
}

void ShopVip::kxCallback() {
    model().payPos = kFromVip;
    QuickBuy::startQuickBuy(QuickBuy::Tab::Diamonds);
}

}  // namespace cardhall
