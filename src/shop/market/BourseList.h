/// A lot of gold on the market, and the rules of sorting and pricing lots.
#pragma once

#include <string>
#include <vector>

#include "core/JsonView.h"

namespace cardhall {

struct BourseList {
    static constexpr int kOnSale = 0, kSold = 1;

    int id = 0;
    std::string name;  ///< the seller's
    int suid = 0;      ///< the seller
    int money = 0;
    int rmb = 0;  ///< the price
    int ratio = 0;
    int status = kOnSale;
};

/// The "bourselist" of an answer's data, in the server's order.
std::vector<BourseList> readLots(JsonView data);

inline bool CompLessMoney(const BourseList& one, const BourseList& other) {
    return one.money < other.money;
}

inline bool CompLessRmb(const BourseList& one, const BourseList& other) {
    return one.rmb < other.rmb;
}

/// In diamonds: the price of the first sellable amount, for each whole time that it goes into the gold.
int minimumPrice(int gold);

}  // namespace cardhall
