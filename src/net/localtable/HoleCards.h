/// One player's hand, and the three cards that go to the landlord.
#pragma once

#include <map>
#include <optional>

#include "net/localtable/Card.h"

namespace cardhall::localtable {

class HoleCards {
public:
    void add_card(const Card& card) { cards_.emplace(card.value, card); }
    void remove(const Codes& codes);
    void remove(const Cards& cards) { remove(toCodes(cards)); }
    /// Removes the weakest card and returns its code; nothing for an empty hand.
    std::optional<int> get_one_little_card();

    int size() const { return static_cast<int>(cards_.size()); }
    /// By ascending code.
    Cards copy_cards() const;
    /// Whether the codes name cards of this hand, none of them twice.
    bool holds(const Codes& codes) const;
    /// What a robot leads from this hand; empty only when the hand is.
    Cards robot() const;
    void debug() const { Card::dump_cards(copy_cards(), "cards"); }

private:
    std::map<int, Card> cards_;
};

class CommunityCards {
public:
    void add_card(const Card& card) { cards_.push_back(card); }
    void copy_to_hole_cards(HoleCards& hand) const;
    Cards copy_cards() const { return cards_; }
    void debug() const { Card::dump_cards(cards_, "cards"); }

private:
    Cards cards_;
};

}  // namespace cardhall::localtable
