/// The shop's help, which is all one picture.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class ShopHelpDialog : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 400};

    static void startShopHelpDialog() { open<ShopHelpDialog>(); }

    ShopHelpDialog() : Popup(kStyle, "MyRes/Shop/shop-help.png") { addCloseButton(kCloseTag, {5, 5}); }

private:
    static constexpr int kCloseTag = 22;
};

}  // namespace cardhall
