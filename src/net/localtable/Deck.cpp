/*
 * Builds the pack, may take whole ranks out of it as bombs, shuffles the rest and deals from the
 * end. The order of calls matters: fill, then shuffle, then the hands, then the community cards. A
 * counter of the hands dealt decides who gets the bombs.
 */
#include "net/localtable/Deck.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Log.h"

namespace cardhall::localtable {

void Deck::fill() {
    cards_.clear();
    nextHand_ = 0;
    bombRanks_ = {};
    for (int rank = 1; rank <= kRanks; ++rank) {
        for (int suit = 0; suit < kSuits; ++suit) push(Card(rank, suit));
    }
    push(Card(kSmallJoker));
    push(Card(kBigJoker));
}

void Deck::fill(std::uint32_t seed, int low, int high) {
    fill();
    generator_.seed(seed);
    std::vector<int>& ranks = bombRanks_.back();
    ranks.resize(kRanks);
    std::iota(ranks.begin(), ranks.end(), 1);
    std::shuffle(ranks.begin(), ranks.end(), generator_);
    // The ranks were shuffled first, so cutting the list leaves `low` to `high` different ranks,
    // picked at random.
    ranks.resize(random(low, high));
    for (const int rank : ranks) {
        for (int suit = 0; suit < kSuits; ++suit) std::erase(cards_, Card(rank, suit));
    }
}

void Deck::shuffle(std::uint32_t seed) {
    generator_.seed(seed);
    std::shuffle(cards_.begin(), cards_.end(), generator_);
}

void Deck::get_hole_cards(HoleCards& hand) {
    while (hand.size() < kHandSize && !empty()) hand.add_card(*pop());
    // Moves on to the next hand's bombs, so get_hole_cards_bomb() has to read its ranks before it
    // calls this.
    nextHand_ = (nextHand_ + 1) % kSeats;
}

void Deck::get_hole_cards_bomb(HoleCards& hand) {
    const std::vector<int>& ranks = bombRanks_[nextHand_];
    engine::logDebug("[[[[{}]]]]", ranks.size());
    for (const int rank : ranks) {
        engine::logDebug("[{}]", rank);
        // These cards left the pack in fill(), so no card is dealt twice. Three bombs make 12
        // cards, and get_hole_cards() draws the other 5.
        for (int suit = 0; suit < kSuits; ++suit) hand.add_card(Card(rank, suit));
    }
    get_hole_cards(hand);
}

void Deck::get_community_cards(CommunityCards& comms) {
    for (int left = kDeckSize - kSeats * kHandSize; left > 0 && !empty(); --left) comms.add_card(*pop());
}

std::optional<Card> Deck::pop() {
    if (empty()) return std::nullopt;
    const Card last = cards_.back();
    cards_.pop_back();
    return last;
}

}  // namespace cardhall::localtable
