/// The lists of the player's prize exchanges and recharges. Each asks the server for its records when built.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class RewardLogMsg : public Layer {
public:
    RewardLogMsg();
};

class PayLogMsg : public Layer {
public:
    PayLogMsg();

protected:
    struct Layout {
        Size page, view, row;
        float fontSize;
        Point line;       ///< the left end of a row's text
        Point emptyNote;  ///< of the words for no records
    };

    explicit PayLogMsg(const Layout& layout);
};

}  // namespace cardhall
