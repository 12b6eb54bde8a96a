/// The nine car models, three to a row, with how many of each somebody owns.
#pragma once

#include "core/model/PlayerModel.h"
#include "ui/Style.h"

namespace cardhall {

struct CarGridStyle {
    Point firstCell{151, 400};
    float rowHeight = 160;
    Color color = kWhite;
};

/// It stays empty until the models' names have loaded.
class CarGrid : public Node {
public:
    /// With `picked` the cells are buttons, which report their model.
    explicit CarGrid(const CarCounts& counts, const CarGridStyle& style = {}, Selector picked = {});

private:
    void updateUserCarport(const CarCounts& counts, const CarGridStyle& style, const Selector& picked);
};

using PlayerUserCarport = CarGrid;

}  // namespace cardhall
