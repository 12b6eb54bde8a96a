/// What the shop's four pages have in common: the look of a row, and the steps of a purchase.
#pragma once

#include <functional>

#include "shop/ShopParts.h"

namespace cardhall {

class Counter : public Layer {
protected:
    /// The values of the model's `payPos`.
    enum PayPosition { kFromGold = 10, kFromProps = 11, kFromVip = 12 };

    static constexpr Size kRowSize{1180, 140};
    static constexpr ListStyle kList{.view = TabbedScreen::kPageSize, .row = kRowSize};

    Counter() : Layer(TabbedScreen::kPageSize) {}

    /// The row's background and its blank button, with the corner flag if `flagged`.
    static void frameRow(Node& row, bool flagged, int tag, Selector pressed);
    /// On that button.
    static void addPrice(Node& row, int diamonds);

    /// Asks whether to buy the goods, and calls `confirmed` on a yes.
    void confirmPurchase(std::string_view goods, std::function<void()> confirmed);
    /// True when the player lacks the diamonds, whose payment this has then started.
    static bool payIfShort(int price, PayPosition position);
};

}  // namespace cardhall
