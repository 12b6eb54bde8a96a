/// The leaderboards, which are fetched once after each login.
#pragma once

#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class Rank : public TabbedScreen {
public:
    Rank();

protected:
    std::unique_ptr<Node> makePage(int tab) override;

private:
    void load();

    Label& ownPlace_;
};

}  // namespace cardhall
