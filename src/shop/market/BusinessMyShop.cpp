/*
 * Shows the player's own lots and lets one that is still on sale be taken back. Loading and taking
 * back both redraw the table from the server's reply, so no list is kept here between requests.
 * The base page calls addAction for each row, where the lot's status decides between a button, a
 * label and nothing at all.
 */
#include "shop/market/BusinessMyShop.h"

#include <utility>

#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr int kFirstCaption = 11, kEmptyNote = 17;

}  // namespace

BusinessMyShop::BusinessMyShop() : LotPage("我的商品为空", {kFirstCaption, kEmptyNote}) {
    BusinessMyShop::toUpdateList();
}

void BusinessMyShop::toUpdateList() {
    request(*this, api().doBourseMyList(), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("我的列表请求错误");
        showLots(readLots(reply.data()));
    });
}

void BusinessMyShop::addAction(Node& row, int, const BourseList& lot) {
    if (lot.status == BourseList::kOnSale) {
        // Tagged by its lot; untagged where the id leaves no room for that.
        const std::int64_t tag = std::int64_t{kFirstActionTag} + lot.id;
        // Lot 25 gets tag 425. The sum is made in 64 bits, so an id near the top of the int range
        // is caught here instead of overflowing.
        const NodeTag byLot = std::in_range<int>(tag) ? NodeTag(static_cast<int>(tag)) : NodeTag();
        addButton(row, {.at = kActionSpot, .tag = byLot}, "business-callback",
                  {this, [this, id = lot.id] { takeBack(id); }});
    } else if (lot.status == BourseList::kSold) {
        row.add<Label>({.at = kActionSpot}, "已出售", 26, Color{153, 108, 51});
    }
}

void BusinessMyShop::takeBack(int id) {
    request(*this, api().doBourseRecycle(id), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("回收错误");
        showLots(readLots(reply.data()));
        // The same reply holds the remaining lots, the new total of money and the amount given
        // back.
        model().money = reply.data()["money"].asInt();
        GameToast::showGameToast(fmt::format("回收金币成功，回收{}金币", reply.data()["give_money"].asInt()));
    });
}

}  // namespace cardhall
