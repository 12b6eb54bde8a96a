/// Puts one of the four sellable amounts of gold on the market, at a price that the player enters.
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

class BusinessSell : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1200, .z = 702, .slide = Slide::None};

    /// `listed` is called after a lot has gone on sale.
    static void startBusinessSell(Selector listed) { open<BusinessSell>().setSelector(std::move(listed)); }

    BusinessSell();

private:
    void addQuantityRow();
    void setSellNumber(int gold);
    void setSellPrice(int minimum);
    void sell();

    EditBox& price_;
    int gold_ = 0;
};

}  // namespace cardhall
