/*
 * Lays out a cell for each car model with its picture, name and count, once the car list has
 * loaded.
 */
#include "profile/card/CarGrid.h"

#include "core/Catalog.h"
#include "shop/CarList.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {
namespace {

constexpr int kColumns = 3;
constexpr float kColumnWidth = 270;
constexpr int kFirstButtonTag = 10;
constexpr std::string_view kCell = "common-car-min-bg.png";

}  // namespace

CarGrid::CarGrid(const CarCounts& counts, const CarGridStyle& style, Selector picked) {
    // The callback takes copies, because the constructor's arguments may be gone by the time the
    // list arrives.
    loadCarList(*this, [this, counts, style, picked] { updateUserCarport(counts, style, picked); });
}

void CarGrid::updateUserCarport(const CarCounts& counts, const CarGridStyle& style, const Selector& picked) {
    for (int i = 0; i < kCarCount; ++i) {
        // Cars are numbered from 1 but counted from 0. With the default style, i = 4 is car 5 in
        // column 1 and row 1, at (421, 240).
        const int car = i + 1, column = i % kColumns, row = i / kColumns;
        const Point at = style.firstCell + Point(kColumnWidth * column, -style.rowHeight * row);
        if (picked) {
            addListButton(*this, {.at = at, .tag = kFirstButtonTag + i}, kCell,
                          {this, [picked, car] { picked(car); }});
        } else {
            add<Sprite>({.at = at}, kCell);
        }
        add<Sprite>({.at = at + Point(0, 20), .scale = 0.54f}, carPicture(car));
        add<Label>({.at = at - Point(0, 40)}, fmt::format("{}：X{}", carName(car), counts[i]), 20,
                   style.color);
    }
}

}  // namespace cardhall
