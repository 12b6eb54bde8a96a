/// The nine cars, paid in diamonds. The diamonds are counted at the press only; the server has the last word.
#pragma once

#include "shop/CarList.h"
#include "shop/store/Counter.h"

namespace cardhall {

class CarShop : public Counter {
public:
    CarShop();

private:
    void reload();
    void addCard(Node& row, Point at, int index, const CarOffer& car);
    void shopCallback(const CarOffer& car);
    void buy(int id);
};

}  // namespace cardhall
