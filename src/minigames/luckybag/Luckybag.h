/// Lucky bags, the gift codes handed out outside the game: one tab redeems a code, the other lists them.
#pragma once

#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class Luckybag : public TabbedScreen {
public:
    enum class Page { Redeem = 1, List };

    explicit Luckybag(Page first = Page::Redeem);

protected:
    std::unique_ptr<Node> makePage(int tab) override;
};

}  // namespace cardhall
