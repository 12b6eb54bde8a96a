/// Gold packages, paid in diamonds. A player short of them is taken straight to the payment.
#pragma once

#include "shop/store/Counter.h"

namespace cardhall {

class MoneyShop : public Counter {
public:
    MoneyShop();

private:
    struct Package {
        int id, price, gold, bonus;
    };

    void fillRow(Node& row, const Package& package);
    void shopCallback(const Package& package);
    void buy(const Package& package);
};

}  // namespace cardhall
