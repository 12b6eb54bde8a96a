/// One purse of a wallet header, the lobby's or the market's: a strip, the picture of what it holds, the
/// amount, and the "+" that buys more of it.
#pragma once

#include "ui/widgets/KXButton.h"

namespace cardhall {

struct Purse {
    Point left;  ///< the left end of the strip's centre line
    std::string_view picture;
    NodeTag label;
    float plusRight;  ///< of the "+" button's declared size
    NodeTag plus;
};

/// The amount, of any length, ends before the "+". Returns the picture.
Sprite& addPurse(Node& parent, const Purse& purse, Selector onPlus);

}  // namespace cardhall
