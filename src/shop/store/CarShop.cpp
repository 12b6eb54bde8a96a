/*
 * Fills a card grid from the car list and runs a purchase from the press to the redraw. A press
 * goes to shopCallback, which either asks for a confirmation that leads to buy, or opens the
 * quick-purchase dialog. A successful buy updates the diamonds and the car counts in the model,
 * then reloads the grid.
 */
#include "shop/store/CarShop.h"

#include "core/Catalog.h"
#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {

/// The grid reads the cached list at every reload, and is empty until the list has come.
CarShop::CarShop() {
    constexpr int kRows = 3;
    addCardGrid(*this, carList, kRows, kMenuPriority, std::bind_front(&CarShop::addCard, this));
    loadCarList(*this, [this] { reload(); });
}

void CarShop::reload() {
    child<TableView>(kCardGridTag)->reload();
}

void CarShop::addCard(Node& row, Point at, int index, const CarOffer& car) {
    addListButton(row, {.at = at, .tag = car.id}, "shop-reward-bg.png",
                  {this, [this, car] { shopCallback(car); }});
    // The picture number is one above the index: index 0 takes carPicture(1).
    row.add<Sprite>({.at = at}, carPicture(index + 1));
    row.add<Label>({.at = {at.x, 272}}, car.name, 30, kBrown);
    const auto& icon =
        row.add<Sprite>({.at = {at.x - 65, 67}, .anchor = kLeft, .scale = 0.7f}, "common-rmb.png");
    addLine(row, {icon.position().x + icon.width(), 67}, std::to_string(car.price), 30, kBrown);
}

void CarShop::shopCallback(const CarOffer& car) {
    // A balance equal to the price is enough. The closure keeps only the id, which is all that buy
    // needs.
    if (model().rmb >= car.price) return confirmPurchase(car.name, [this, id = car.id] { buy(id); });
    QuickBuy::startQuickBuy(QuickBuy::Tab::Diamonds);
}

void CarShop::buy(int id) {
    request(*this, api().doMotoringBuy(id), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("购买座驾错误");
        GameToast::showGameToast("购买座驾成功");
        model().rmb = reply.data()["rmb"].asInt();
        model().motoring = readCarCounts(reply.data());
        reload();
    });
}

}  // namespace cardhall
