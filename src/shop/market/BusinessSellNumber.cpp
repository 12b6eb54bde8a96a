/*
 * Builds one button for each amount in the model's bourse_money, and closes with the gold of the
 * one pressed. A touch off the panel closes the list without going through that report.
 */
#include "shop/market/BusinessSellNumber.h"

#include "shop/ShopParts.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr const char* kBackground = "business-sell-show-number.png";
constexpr int kFirstRowTag = 400;
constexpr float kGap = 6;

}  // namespace

BusinessSellNumber::BusinessSellNumber() : Popup(kStyle, "") {
    const auto& amounts = model().bourse_money;
    const int count = static_cast<int>(amounts.size());
    const float rowHeight = pictures().find(kBackground).size.height, pitch = rowHeight + kGap;
    // One gap for each row and one more at the end: four rows 50 high make 4 * 56 + 6 = 230.
    panel().setSize({528, pitch * count + kGap});
    panel().setPosition(VisibleRect::relative(711, 325) + Point(15, -50));
    panel().add<NineSlice>({.at = panel().center()}, kBackground, panel().size());

    for (int i = 0; i < count; ++i) {
        // Counts down from the top to the row's centre. In that example the first row is centred
        // at 230 - 56 + 25 = 199, which leaves a gap of 6 above it.
        const float y = panel().height() - pitch * (i + 1) + rowHeight / 2;
        addButton(panel(), {.at = {5, y}, .anchor = kLeft, .tag = kFirstRowTag + i},
                  i + 1 < count ? "business-sell-select01.png" : "business-sell-select02.png",
                  {this, [this, gold = amounts[i]] { closeAndReport(gold); }}, {518, 53});
        addLine(panel(), {20, y}, Utils::toNum0(amounts[i]), 24);
    }
}

bool BusinessSellNumber::onTouchBegan(const Touch& touch) {
    if (!isOnPanel(touch.location)) close();
    return true;
}

}  // namespace cardhall
