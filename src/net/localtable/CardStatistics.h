/// A set of cards, grouped by how often each face occurs in it.
#pragma once

#include "net/localtable/Card.h"

namespace cardhall::localtable {

/// Every group is in ascending order.
struct CardStatistics {
    explicit CardStatistics(Cards cards) { statistics(cards); }

    /// Starts afresh with `cards`, which it sorts.
    void statistics(Cards& cards);
    void clear();
    void debug() const;

    /// `card1` to `card4` and `line1` to `line3`, by number.
    const Cards& exactly(int count) const;
    const Cards& line(int width) const;

    Cards card1, card2, card3, card4;  ///< all cards of the faces that occur exactly so often
    Cards line1, line2, line3;         ///< the first so many cards of the faces that occur at least so often
    int len = 0;
};

}  // namespace cardhall::localtable
