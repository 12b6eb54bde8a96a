/*
 * Ranks three-card hands and builds decks, shuffled or rigged. decidingRanks() puts the ranks of a
 * hand into one order, on which both categoryOf() and strengthOf() rely.
 */
#include "server/cards/Cards.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kHighAce = 14;

using Ranks = std::array<int, 3>;

/// In the order that decides between two hands of one category: a pair first, otherwise the highest first.
Ranks decidingRanks(const Hand& hand) {
    Ranks ranks{};
    std::transform(hand.begin(), hand.end(), ranks.begin(),
                   [](Card card) { return rankOf(card) == kAce ? kHighAce : rankOf(card); });
    std::sort(ranks.rbegin(), ranks.rend());
    // Sorted as 14, 3, 2, the hand gets a low ace here, so that it passes the straight test and
    // ranks below 4-3-2.
    if (ranks == Ranks{kHighAce, 3, 2}) return {3, 2, kAce};
    // Sorting leaves a low pair at the back: 9-5-5 becomes 5-5-9, while K-K-4 stays as it is.
    if (ranks[1] == ranks[2]) std::swap(ranks[0], ranks[2]);
    return ranks;
}

}  // namespace

Category categoryOf(const Hand& hand) {
    const Ranks ranks = decidingRanks(hand);
    const bool flush = suitOf(hand[0]) == suitOf(hand[1]) && suitOf(hand[1]) == suitOf(hand[2]);
    const bool straight = ranks[0] == ranks[1] + 1 && ranks[1] == ranks[2] + 1;
    if (ranks[0] == ranks[2]) return Category::Trips;
    if (flush) return straight ? Category::StraightFlush : Category::Flush;
    if (straight) return Category::Straight;
    if (ranks[0] == ranks[1]) return Category::Pair;
    // Flushes have returned by now, so 5-3-2 is in mixed suits here.
    return ranks == Ranks{5, 3, 2} ? Category::Special : Category::HighCard;
}

int strengthOf(const Hand& hand) {
    int strength = static_cast<int>(Category::Special) - static_cast<int>(categoryOf(hand));
    // Category and ranks become digits in base 15, one more than the highest rank: a pair of fives
    // with a nine runs through 2, 35, 530 and 7959.
    for (const int rank : decidingRanks(hand)) strength = strength * (kHighAce + 1) + rank;
    return strength;
}

bool beats(const Hand& hand, const Hand& other) {
    const std::pair categories(categoryOf(hand), categoryOf(other));
    // Special loses to HighCard and HighCard to Trips, yet Special beats Trips. No single number
    // can order such a circle, so this pair is decided first.
    if (categories == std::pair(Category::Special, Category::Trips)) return true;
    if (categories == std::pair(Category::Trips, Category::Special)) return false;
    return strengthOf(hand) > strengthOf(other);
}

Deck::Deck(Random& random, const std::vector<Card>& top) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = kAce; rank <= kRankCount; ++rank) cards_.push_back(makeCard(suit, rank));
    }
    // Taken out before the shuffle, so that a card of `top` does not turn up again among the rest.
    for (const Card card : top) std::erase(cards_, card);
    random.shuffle(cards_);
    cards_.insert(cards_.begin(), top.begin(), top.end());
}

Deck Dealer::newDeck(const std::string& game) {
    auto& rigged = rigged_[game];
    if (rigged.empty()) return Deck(random_);
    Deck deck(random_, rigged.front());
    rigged.pop_front();
    return deck;
}

}  // namespace standin
