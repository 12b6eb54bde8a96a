/*
 * A badge made of a background and a centred label, which show() switches on and off together for
 * all the setters.
 */
#include "ui/widgets/HintNum.h"

#include "core/Utils.h"

namespace cardhall {

HintNum::HintNum(Size size, std::string_view background, float fontSize)
    : Node(size),
      background_(add<Sprite>({.at = center(), .tag = 10, .visible = false}, background)),
      label_(add<Label>({.at = center(), .tag = 11, .visible = false}, "", fontSize)) {
    setAnchor(kCenter);
}

void HintNum::setNum(int n) {
    show(n != 0, Utils::formatNum1(n));
}

void HintNum::show(bool shown, std::string text) {
    // Brings the badge back if its owner has hidden the whole node. Hiding touches only the two
    // children, and the node itself stays visible.
    if (shown) setVisible(true);
    background_.setVisible(shown);
    label_.setVisible(shown);
    label_.setText(std::move(text));
}

}  // namespace cardhall
