/// The records screen: the player's prize exchanges and recharges.
#pragma once

#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class Record : public TabbedScreen {
public:
    Record();

protected:
    std::unique_ptr<Node> makePage(int tab) override;
};

}  // namespace cardhall
