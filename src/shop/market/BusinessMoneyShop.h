/// The lots on sale, which can be sorted by gold or by price, and bought.
#pragma once

#include "shop/market/LotPage.h"

namespace cardhall {

class BusinessMoneyShop : public LotPage {
public:
    BusinessMoneyShop();

    void toUpdateList() override;

private:
    void addAction(Node& row, int index, const BourseList& lot) override;

    void takeLots(JsonView data, float tableY, Captions captions = Captions::Follow);
    void sortBy(int heading);
    void select(int heading);
    void askToBuy(const BourseList& lot);
    void buy(int id);

    std::vector<BourseList> lots_;  ///< in the server's order
};

}  // namespace cardhall
