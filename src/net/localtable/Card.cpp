/*
 * Turns card codes into cards and back, and gives cards their text and order. A Card keeps its
 * code unchanged in value, so toCodes() undoes toCards().
 */
#include "net/localtable/Card.h"

#include "engine/base/Log.h"

namespace cardhall::localtable {
namespace {

constexpr int kLowestFace = 3;

// Ace and two outrank the king, so ranks 1 and 2 become faces 14 and 15.
int faceOf(int rank) {
    if (rank == kSmallJoker) return kFaceSmallJoker;
    if (rank == kBigJoker) return kFaceBigJoker;
    return rank < kLowestFace ? rank + kRanks : rank;
}

}  // namespace

// The code 0x21 has rank 1 and suit 2, which makes face 14 and the text "Ah".
Card::Card(int code) : face(faceOf(code & 0x0F)), suit(code >> 4 & 0x03), value(code) {}

std::string Card::get_card() const {
    return {"3456789TJQKA2SB"[face - kLowestFace], "dchs"[suit]};
}

bool Card::lesser_callback(const Card& a, const Card& b) {
    return a.face != b.face ? a.face < b.face : a.suit < b.suit;
}

void Card::dump_cards(const Cards& cards, std::string_view label) {
    if (!engine::isLogged(engine::LogLevel::Debug)) return;
    std::string text;
    for (const Card& card : cards) text += card.get_card() + ' ';
    engine::logDebug("[{}]: [[ {}]]", label, text);
}

Cards toCards(const Codes& codes) {
    return Cards(codes.begin(), codes.end());
}

Codes toCodes(const Cards& cards) {
    Codes codes;
    for (const Card& card : cards) codes.push_back(card.value);
    return codes;
}

}  // namespace cardhall::localtable
