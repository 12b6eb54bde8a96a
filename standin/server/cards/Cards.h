/// The deck, and the ranking of three-card hands that every game shares.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "server/base/Random.h"

namespace standin {

/// The wire code: the suit (0 to 3) in the high half of a byte, the rank (1, the ace, to 13) in the low half.
using Card = int;
using Hand = std::array<Card, 3>;

constexpr int kSuitCount = 4, kRankCount = 13, kAce = 1;

constexpr Card makeCard(int suit, int rank) {
    return suit << 4 | rank;
}
constexpr int suitOf(Card card) {
    return card >> 4;
}
constexpr int rankOf(Card card) {
    return card & 0xf;
}

/// The values are the card table's "card_type". From Trips down to HighCard each beats the next.
enum class Category {
    Folded = 0,         ///< 弃牌; no hand has it
    Trips = 1,          ///< 豹子
    StraightFlush = 2,  ///< 顺金
    Flush = 3,          ///< 金花
    Straight = 4,       ///< 顺子; A-2-3 is the lowest and Q-K-A the highest
    Pair = 5,           ///< 对子
    HighCard = 6,       ///< 单牌
    Special = 7,        ///< 特殊: 2-3-5 in mixed suits, which beats Trips and loses to all else
};

Category categoryOf(const Hand& hand);
/// Greater for the better hand, equal for a tie; suits never count. A Special hand is the weakest.
int strengthOf(const Hand& hand);
/// Strictly, so a tie is false both ways. Unlike strengthOf(), it lets Special beat Trips.
bool beats(const Hand& hand, const Hand& other);

class Deck {
public:
    /// All 52 cards: those of `top` in that order, then the rest shuffled.
    explicit Deck(Random& random, const std::vector<Card>& top = {});

    /// Throws when the deck is used up.
    Card draw() { return cards_.at(drawn_++); }
    Hand drawHand() { return {draw(), draw(), draw()}; }
    int left() const { return static_cast<int>(cards_.size() - drawn_); }

private:
    std::vector<Card> cards_;
    std::size_t drawn_ = 0;
};

/// Where the games get their decks, so that a test can decide what one of them deals.
class Dealer {
public:
    explicit Dealer(Random& random) : random_(random) {}

    /// `game` is any name that the game and its tests agree on.
    Deck newDeck(const std::string& game);
    /// Puts these cards on top of that game's next deck; a second call rigs the deck after it.
    void rig(const std::string& game, std::vector<Card> top) { rigged_[game].push_back(std::move(top)); }

private:
    Random& random_;
    std::map<std::string, std::deque<std::vector<Card>>> rigged_;
};

}  // namespace standin
