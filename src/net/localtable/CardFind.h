/// Searches a hand for the plays that beat another, and for its best run.
#pragma once

#include "net/localtable/CardAnalysis.h"

namespace cardhall::localtable {

class CardFind {
public:
    /// What tip() answers.
    enum Outcome { kEmptyHand = -2, kBadStandingPlay = -1, kSearched = 0 };

    Outcome tip(const Cards& last, const Cards& hand);
    Outcome tip(const Codes& last, const Codes& hand) { return tip(toCards(last), toCards(hand)); }
    void find(const CardAnalysis& standing, const CardStatistics& hand);

    /// The standing play's own type from the cheapest up, then bombs, then the rocket.
    const std::vector<Cards>& tips() const { return tips_; }
    void clear() { tips_.clear(); }
    void debug() const;

    /// The run of the most cards, a run of triples with its kickers; empty when the hand has none.
    static Cards find_straight(const Cards& hand);
    static Codes find_straight(const Codes& hand) { return toCodes(find_straight(toCards(hand))); }

    /// Write the tips, or the best run, into the debug log.
    static void test(const Codes& last, const Codes& hand);
    static void test(const Codes& hand);

private:
    std::vector<Cards> tips_;
};

}  // namespace cardhall::localtable
