/// The 54 cards of one deal.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "net/localtable/HoleCards.h"

namespace cardhall::localtable {

inline constexpr int kSeats = 3, kDeckSize = 54, kHandSize = 17;

class Deck {
public:
    void fill();
    /// The good-card deck: `low` to `high` bombs are set aside for the last hand.
    void fill(std::uint32_t seed, int low, int high);
    void shuffle(std::uint32_t seed);

    /// Fills the hand up to 17 cards.
    void get_hole_cards(HoleCards& hand);
    /// The same, beginning with the bombs set aside for the next hand to be dealt.
    void get_hole_cards_bomb(HoleCards& hand);
    void get_community_cards(CommunityCards& comms);

    void push(const Card& card) { cards_.push_back(card); }
    /// From the end.
    std::optional<Card> pop();
    int count() const { return static_cast<int>(cards_.size()); }
    bool empty() const { return cards_.empty(); }
    void debug() const { Card::dump_cards(cards_, "cards"); }

private:
    int random(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }

    Cards cards_;
    int nextHand_ = 0;
    std::array<std::vector<int>, kSeats> bombRanks_;
    std::mt19937 generator_;
};

}  // namespace cardhall::localtable
