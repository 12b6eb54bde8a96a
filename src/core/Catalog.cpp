/*
 * Answers each look-up by turning a server's id into a row of a fixed table. rowOf does the range
 * check for cars, gifts, props and hand names, and each function chooses what a missing row
 * becomes: an empty text, no effect or null.
 */
#include "core/Catalog.h"

#include <fmt/format.h>

namespace cardhall {
namespace {

struct Car {
    std::string_view picture;
    Effect effect;
};

// The position is the id: the first row is car 1. Reordering the rows would change the pictures
// and sounds of cars that players own.
constexpr Car kCars[kCarCount] = {
    {"common-car-dc.png", Effect::Bicycle}, {"common-car-hl.png", Effect::Motorcycle},
    {"common-car-tsl.png", Effect::Car},    {"common-car-msld.png", Effect::Car},
    {"common-car-bsj.png", Effect::Car},    {"common-car-fll.png", Effect::Car},
    {"common-car-lbjn.png", Effect::Car},   {"common-car-bjdwl.png", Effect::Car},
    {"common-car-asdmd.png", Effect::Car},
};

constexpr std::string_view kGifts[kGiftCount] = {
    "common-gift-flower.png", "common-gift-perfume.png", "common-gift-ring.png",
    "common-gift-car.png",    "common-gift-house.png",   "common-gift-plane.png",
};

constexpr std::string_view kHandNames[] = {"弃牌", "豹子", "顺金", "金花", "顺子", "对子", "单牌", "特殊"};

/// The row with that id in a table whose ids count up from `firstId`; null when there is none.
template <class Row, int Count>
const Row* rowOf(const Row (&table)[Count], int id, int firstId = 1) {
    // The range is checked before the subtraction, so no stray id reaches the table. For the nine
    // cars, id 9 gives index 8, and 10 gives null.
    return id >= firstId && id < firstId + Count ? &table[id - firstId] : nullptr;
}

}  // namespace

std::string_view carPicture(int id) {
    const Car* car = rowOf(kCars, id);
    return car ? car->picture : "";
}

std::optional<Effect> carEffect(int id) {
    const Car* car = rowOf(kCars, id);
    return car ? std::optional(car->effect) : std::nullopt;
}

std::string_view giftPicture(int id) {
    const auto* picture = rowOf(kGifts, id);
    return picture ? *picture : "";
}

const Prop* findProp(int type) {
    return rowOf(kProps, type);
}

std::string_view handName(int type) {
    // Hand types count from 0, unlike the other ids.
    const auto* name = rowOf(kHandNames, type, 0);
    return name ? *name : "";
}

// Code 26 is 0x1a and gives "card_1a.png"; 0x1e has the low digit 14, is no card and gives
// "card_00.png".
std::string cardPicture(int code, Deck deck) {
    return fmt::format("MyRes/Common/Card/Card{}/card_{:02x}.png", static_cast<int>(deck),
                       isCard(code) ? code : kCardBack);
}

}  // namespace cardhall
