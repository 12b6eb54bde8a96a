/*
 * Turns the server's market data into lots, and derives the lowest price for an amount of gold
 * from the model's market settings.
 */
#include "shop/market/BourseList.h"

#include <limits>

#include "core/GameModel.h"
#include "ui/shapes/TypedInput.h"

namespace cardhall {

std::vector<BourseList> readLots(JsonView data) {
    std::vector<BourseList> lots;
    for (const JsonView lot : data["bourselist"]) {
        lots.push_back({lot["id"].asInt(), lot["name"].asString(), lot["suid"].asInt(), lot["money"].asInt(),
                        lot["rmb"].asInt(), lot["ratio"].asInt(), lot["status"].asInt()});
    }
    return lots;
}

int minimumPrice(int gold) {
    const int first = model().bourse_money[0];
    // Whole multiples only: with a first amount of 100000, 250000 gold gives 2 and so twice the
    // ratio. A first amount of zero or less counts as one multiple.
    const std::int64_t multiple = first > 0 ? gold / first : 1;
    // Multiplied in 64 bits; a price too large for an int becomes the largest int.
    return toInt32(multiple * model().bourse_rmb_ratio).value_or(std::numeric_limits<int>::max());
}

}  // namespace cardhall
