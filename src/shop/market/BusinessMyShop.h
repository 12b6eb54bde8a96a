/// The player's own lots; one that is not sold yet can be taken back.
#pragma once

#include "shop/market/LotPage.h"

namespace cardhall {

class BusinessMyShop : public LotPage {
public:
    BusinessMyShop();

    void toUpdateList() override;

private:
    void addAction(Node& row, int index, const BourseList& lot) override;
    void takeBack(int id);
};

}  // namespace cardhall
