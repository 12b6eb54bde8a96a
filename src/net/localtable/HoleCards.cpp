/*
 * Keeps a hand as a map from code to card, so a code can be in it only once, and chooses a robot's
 * lead from it. The lead is tried in a fixed order: a run, a triple with a kicker, a pair, then
 * singles or a quad.
 */
#include "net/localtable/HoleCards.h"

#include <algorithm>

#include "net/localtable/CardFind.h"

namespace cardhall::localtable {
namespace {

/// The hand's lowest single, pair, triple or quad; empty when it has none.
Cards lowest(const CardStatistics& hand, int size) {
    const Cards& groups = hand.exactly(size);
    return groups.empty() ? Cards() : Cards(groups.begin(), groups.begin() + size);
}

}  // namespace

void HoleCards::remove(const Codes& codes) {
    for (const int code : codes) cards_.erase(code);
}

std::optional<int> HoleCards::get_one_little_card() {
    const Cards cards = copy_cards();
    if (cards.empty()) return std::nullopt;
    const int code = std::min_element(cards.begin(), cards.end(), Card::lesser_callback)->value;
    cards_.erase(code);
    return code;
}

Cards HoleCards::copy_cards() const {
    Cards cards;
    for (const auto& [code, card] : cards_) cards.push_back(card);
    return cards;
}

// Takes the codes out of a copy and compares how far it shrank. One held code named twice shrinks
// it by 1, not 2, so the answer is false.
bool HoleCards::holds(const Codes& codes) const {
    HoleCards rest = *this;
    rest.remove(codes);
    return size() - rest.size() == std::ssize(codes);
}

Cards HoleCards::robot() const {
    const Cards cards = copy_cards();
    if (Cards run = CardFind::find_straight(cards); !run.empty()) return run;

    const CardStatistics hand(cards);
    const Cards& singles = hand.card1;
    if (Cards triple = lowest(hand, 3); !triple.empty()) {
        // Singles ascend, so a joker in front means there is nothing but jokers, which are not
        // spent as kickers. A pair is tried then, and without one the triple goes alone.
        const bool hasSpareSingle = !singles.empty() && !singles[0].isJoker();
        append(triple, lowest(hand, hasSpareSingle ? 1 : 2));
        return triple;
    }
    if (!hand.card2.empty()) return lowest(hand, 2);
    // Two jokers go out together; of two other singles the higher one leads.
    if (singles.size() == 2) return singles[0].isJoker() ? singles : Cards{singles[1]};
    // Without singles only quads can be left, and kSuits is their size.
    return lowest(hand, singles.empty() ? kSuits : 1);
}

void CommunityCards::copy_to_hole_cards(HoleCards& hand) const {
    for (const Card& card : cards_) hand.add_card(card);
}

}  // namespace cardhall::localtable
