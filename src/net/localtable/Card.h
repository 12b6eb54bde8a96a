/// A card of the landlord game's deck of 54.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cardhall::localtable {

/// Codes: the suit in the high half, the rank in the low half.
inline constexpr int kRanks = 13, kSuits = 4, kSmallJoker = 0x0E, kBigJoker = 0x0F;
/// Faces: 3 to 13 are those ranks, and the ace is 14.
inline constexpr int kFaceKing = 13, kFaceTwo = 15, kFaceSmallJoker = 16, kFaceBigJoker = 17;

struct Card;
using Cards = std::vector<Card>;
using Codes = std::vector<int>;

struct Card {
    explicit Card(int code);
    Card(int rank, int suit) : Card(suit << 4 | rank) {}

    /// Face and suit, as in "Th"; the jokers are "Sd" and "Bd".
    std::string get_card() const;
    bool isJoker() const { return face >= kFaceSmallJoker; }
    bool operator==(const Card&) const = default;

    static bool lesser_callback(const Card& a, const Card& b);
    static bool greater_callback(const Card& a, const Card& b) { return lesser_callback(b, a); }
    /// Into the debug log.
    static void dump_cards(const Cards& cards, std::string_view label);

    int face;  ///< the strength, which is all that the rules look at
    int suit;
    int value;  ///< the code
};

Cards toCards(const Codes& codes);
Codes toCodes(const Cards& cards);

inline void append(Cards& cards, std::span<const Card> more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

}  // namespace cardhall::localtable
