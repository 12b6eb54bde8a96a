/// The shop: gold, props and cars for diamonds, and the VIP levels.
#pragma once

#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class Shop : public TabbedScreen {
public:
    enum class Page { Gold = 1, Props, Cars, Vip };

    explicit Shop(Page first = Page::Gold);

protected:
    std::unique_ptr<Node> makePage(int tab) override;
    bool onBackKey() override;
};

}  // namespace cardhall
