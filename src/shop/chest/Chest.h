/// The safe box: the player's chests and, where the server allows them, opening a chest and transferring
/// gold.
#pragma once

#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class Chest : public TabbedScreen {
public:
    Chest();

protected:
    std::unique_ptr<Node> makePage(int tab) override;
};

}  // namespace cardhall
