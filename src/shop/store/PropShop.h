/// Prop cards, locks and keys, paid in diamonds. A player short of them gets the quick-purchase dialog.
#pragma once

#include "shop/store/Counter.h"

namespace cardhall {

class PropShop : public Counter {
public:
    PropShop();

private:
    struct Offer {
        int id, type, price;
        bool flagged;
        std::string name, description;
    };

    void fillRow(Node& row, const Offer& offer);
    void shopCallback(const Offer& offer);
    void buy(const Offer& offer);
};

}  // namespace cardhall
