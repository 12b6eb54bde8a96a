/// The help screen: questions and answers, the rules, and feedback to the customer service.
#pragma once

#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class Help : public TabbedScreen {
public:
    Help();

protected:
    std::unique_ptr<Node> makePage(int tab) override;
    Point pagePosition() const override { return {frame().center().x, frame().y + 25}; }
};

}  // namespace cardhall
