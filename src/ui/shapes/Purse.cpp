/*
 * Builds a money display from background, picture, "+" button and an empty amount label, which the
 * owner can find by its tag.
 */
#include "ui/shapes/Purse.h"

#include "ui/widgets/FitLabel.h"

namespace cardhall {
namespace {

constexpr float kLabelOffset = 70;
constexpr float kFontSize = 30;
/// Between the longest amount and the "+".
constexpr float kGap = 6;

}  // namespace

Sprite& addPurse(Node& parent, const Purse& purse, Selector onPlus) {
    parent.add<Sprite>({.at = purse.left, .anchor = kLeft}, "lobby-money-bg.png");
    auto& picture = parent.add<Sprite>({.at = purse.left, .anchor = kLeft}, purse.picture);
    const Point labelLeft = purse.left + Point(kLabelOffset, 0);
    const KXButton& plus =
        addButton(parent, {.at = {purse.plusRight, purse.left.y}, .anchor = kRight, .tag = purse.plus},
                  "lobby-add", std::move(onPlus), {116, 40});
    // The button comes first because its picture limits the label: with the purse at x = 100 and
    // the "+" starting at 330, the amount gets 330 - 170 - 6 = 154.
    parent.add<FitLabel>({.at = labelLeft, .anchor = kLeft, .tag = purse.label}, "", kFontSize,
                         plus.pictureBox().x - labelLeft.x - kGap);
    return picture;
}

}  // namespace cardhall
