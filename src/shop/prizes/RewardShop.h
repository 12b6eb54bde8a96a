/// The six prizes, paid in vouchers.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class RewardShop : public Layer {
public:
    RewardShop();

private:
    struct Prize {
        int id, price;
        std::string name;
    };

    void addCard(Node& row, Point at, int index, const Prize& prize);
    void shopCallback(const Prize& prize);
    void dialogCallback(int submitted);
};

}  // namespace cardhall
