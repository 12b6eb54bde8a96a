/// Asks for the mobile number to which a prize goes.
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

/// Reports 1 once it has sent the exchange, and 0 for its cross.
class ShopRewardDialog : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 401, .slide = Slide::None};

    static ShopRewardDialog& startShopRewardDialog(int awardId) { return open<ShopRewardDialog>(awardId); }
    static bool stopShopRewardDialog() { return dismiss(kStyle.tag); }

    explicit ShopRewardDialog(int awardId);

private:
    void submit();

    int awardId_;
    EditBox& mobile_;
};

}  // namespace cardhall
