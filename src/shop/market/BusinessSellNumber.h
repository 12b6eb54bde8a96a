/// The drop-down list of the four amounts of gold that can be sold.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

/// Reports the amount chosen.
class BusinessSellNumber : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1201, .z = 703, .dim = 0, .slide = Slide::None};

    static void startBusinessSellNumber(Selector chosen) {
        open<BusinessSellNumber>().setSelector(std::move(chosen));
    }

    BusinessSellNumber();

protected:
    bool onTouchBegan(const Touch& touch) override;
};

}  // namespace cardhall
