/// The player's own profile: the account's facts, and the garage.
#pragma once

#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class User : public TabbedScreen {
public:
    User();

protected:
    std::unique_ptr<Node> makePage(int tab) override;
    bool onBackKey() override;
};

}  // namespace cardhall
