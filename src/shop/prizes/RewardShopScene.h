/// The prize exchange: prizes for vouchers, and the record of past exchanges.
#pragma once

#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class RewardShopScene : public TabbedScreen {
public:
    RewardShopScene();

protected:
    std::unique_ptr<Node> makePage(int tab) override;
    bool onBackKey() override;
};

}  // namespace cardhall
