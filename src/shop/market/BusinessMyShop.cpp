#include "shop/market/BusinessMyShop.h"

#include "ui/Ui.h"

namespace cardhall {

BusinessMyShop::BusinessMyShop() : LotPage("我的商品为空") {
    BusinessMyShop::toUpdateList();
}

void BusinessMyShop::toUpdateList() {
    request(*this, api().doBourseMyList(), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("我的列表请求错误");
        showLots(readLots(reply.data()));
    });
}

void BusinessMyShop::addAction(Node& row, const BourseList& lot) {
    if (lot.status == BourseList::kOnSale) {
        addButton(row, {.at = kActionSpot}, "business-callback",
                  {this, [this, id = lot.id] { takeBack(id); }});
    } else if (lot.status == BourseList::kSold) {
        row.add<Label>({.at = kActionSpot}, "已出售", 26, Color{153, 108, 51});
    }
}

void BusinessMyShop::takeBack(int id) {
    request(*this, api().doBourseRecycle(id), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("回收错误");
        showLots(readLots(reply.data()));
        model().money = reply.data()["money"].asInt();
        GameToast::showGameToast(fmt::format("回收金币成功，回收{}金币", reply.data()["give_money"].asInt()));
    });
}

}  // namespace cardhall
