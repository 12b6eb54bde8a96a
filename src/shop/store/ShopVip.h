/// The player's VIP standing over the list of all levels, each of which leads to the diamond top-up.
#pragma once

#include "shop/store/Counter.h"

namespace cardhall {

class ShopVip : public Counter {
public:
    ShopVip();

private:
    void addStanding();
    void fillRow(Node& row, int level);
    void kxCallback();
};

}  // namespace cardhall
