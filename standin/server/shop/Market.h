/// The market on which players sell gold for diamonds. Bots keep lots on sale and buy fair offers.
#pragma once

#include <set>

#include "server/Context.h"

namespace standin {

/// Keeps the table `lots` (id, seller, buyer, gold, fee, price, status, created, updated). The seller hands
/// in the gold and the fee together, and gets both back when the lot is withdrawn.
class Market : public Feature {
public:
    explicit Market(Context& context);

private:
    Answer sell(const Account& seller, int gold, int price);
    Answer buy(int uid, int lot);
    Answer withdraw(int uid, int lot);

    Json::Value lotsOnSale() const;
    Json::Value lotsOf(int uid) const;
    Json::Value describe(const std::vector<Row>& lots) const;
    Answer receipt(int uid, int gold, Json::Value lots) const;

    /// Nothing for an amount that cannot be sold.
    std::optional<int> leastPrice(int gold) const;
    int feeFor(int gold) const;
    /// These two do the whole of it or nothing. A sale gives the lot's gold.
    bool putOnSale(int uid, int gold, int price);
    std::optional<int> closeSale(int buyer, int lot);

    void restock();
    void buyFairOffers();
    int rule(std::string_view key) const { return context_.setting("stand_in")["market"][key].asInt(); }

    Context& context_;
    std::set<int> seated_;  ///< at a card table
};

}  // namespace standin
