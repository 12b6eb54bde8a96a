/*
 * Shows nine cars in a grid with the number owned of each, and lets a tap choose the one in use.
 * Cells read the model whenever they are drawn, so a reload is enough after the list has loaded or
 * a choice was accepted.
 */
#include "profile/own/UserCarport.h"

#include "core/Catalog.h"
#include "shop/CarList.h"
#include "shop/ShopParts.h"
#include "ui/Ui.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {
namespace {

constexpr int kTable = 200;
// Car 3 has the tag 43, from which kxCallback gets 3 back.
constexpr int kCarTags = 40;  ///< plus the model
constexpr int kRows = 3;
constexpr int kNotOwned = 301;

}  // namespace

UserCarport::UserCarport() : Layer(TabbedScreen::kPageSize) {
    addCardGrid(*this, std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}, kRows, kListPriority,
                [this](Node& row, Point center, int, int car) { addCar(row, center, car); });
    // reload finds the grid by this tag, so it is set before loadCarList gets a callback that
    // reloads.
    child(kCardGridTag)->setTag(kTable);
    loadCarList(*this, [this] { reload(); });
}

void UserCarport::addCar(Node& row, Point center, int car) {
    row.add<Sprite>({.at = center}, "common-car-bg.png");
    addListButton(row, {.at = center, .tag = kCarTags + car}, "common-car-select01.png",
                  {this, &UserCarport::kxCallback});
    row.add<Sprite>({.at = center + Point(0, 30)}, carPicture(car));
    // Cars count from 1 and the array from 0: car 9 reads motoring[8].
    row.add<Label>({.at = center - Point(0, 60)},
                   fmt::format("{}: X{}", carName(car), model().motoring[car - 1]), 22);
    if (car == model().cur_motoring) row.add<Sprite>({.at = center}, "common-car-select02.png");
}

void UserCarport::reload() {
    child<TableView>(kTable)->reload();
}

void UserCarport::kxCallback(int tag) {
    const int car = tag - kCarTags;
    if (car == model().cur_motoring) return;
    // Answers from the model without a request; the server can still refuse with kNotOwned.
    if (model().motoring[car - 1] == 0) return GameToast::showGameToast("没有该座驾，前往座驾商场购买吧！");
    request(*this, api().doMotoringChoose(car), [this](const Reply& reply) {
        if (!reply.ok())
            return GameToast::showGameToast(reply.ret() == kNotOwned ? "您没有该座驾" : "座驾选择错误");
        // Set before the reload, which moves the selection frame to this car.
        model().cur_motoring = reply.data()["cur_motoring"].asInt();
        reload();
        GameToast::showGameToast("座驾选择成功");
    });
}

}  // namespace cardhall
