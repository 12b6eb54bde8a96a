/*
 * Recognises the combination that a set of cards forms and compares two of them. analysis() tries
 * four rules in turn on the grouped cards, and the first to match sets the type and the face;
 * compare() then needs only type, length and face. The static functions wrap this for lists of
 * cards or codes and also put them in display order. The line checks expect their groups in
 * ascending order of face.
 */
#include "net/localtable/CardAnalysis.h"

#include <array>
#include <optional>

#include "engine/base/Log.h"

namespace cardhall::localtable {
namespace {

using engine::logDebug;

// Indexed by CardType, so the order must stay that of the enum.
constexpr std::array kTypeNames{"CARD_TYPE_ERROR",        "CARD_TYPE_ONE",           "CARD_TYPE_ONELINE",
                                "CARD_TYPE_TWO",          "CARD_TYPE_TWOLINE",       "CARD_TYPE_THREE",
                                "CARD_TYPE_THREELINE",    "CARD_TYPE_THREEWITHONE",  "CARD_TYPE_THREEWITHTWO",
                                "CARD_TYPE_PLANEWITHONE", "CARD_TYPE_PLANEWITHWING", "CARD_TYPE_FOURWITHONE",
                                "CARD_TYPE_FOURWITHTWO",  "CARD_TYPE_BOMB",          "CARD_TYPE_ROCKET"};

/// The fewest groups in a line of singles, of pairs and of triples.
constexpr std::array kShortestLine{5, 3, 2};

struct Shape {
    CardType type;
    int face;
};

/// How many cards lie in singles, pairs, triples and quads.
using Counts = std::array<int, 4>;

Counts countsOf(const CardStatistics& set) {
    const auto count = [](const Cards& cards) { return static_cast<int>(cards.size()); };
    return {count(set.card1), count(set.card2), count(set.card3), count(set.card4)};
}

// The counts are of cards, not of groups: 3334 is {1, 0, 3, 0}, a triple with one, and ranks by
// face 3.
constexpr struct {
    Counts counts;
    CardType type;
    int rankedBy;  ///< the size of the group whose face counts
} kFixedShapes[] = {
    {{1, 0, 0, 0}, CARD_TYPE_ONE, 1},          {{0, 2, 0, 0}, CARD_TYPE_TWO, 2},
    {{0, 0, 3, 0}, CARD_TYPE_THREE, 3},        {{0, 0, 0, 4}, CARD_TYPE_BOMB, 4},
    {{1, 0, 3, 0}, CARD_TYPE_THREEWITHONE, 3}, {{0, 2, 3, 0}, CARD_TYPE_THREEWITHTWO, 3},
    {{2, 0, 0, 4}, CARD_TYPE_FOURWITHONE, 4},  {{0, 4, 0, 4}, CARD_TYPE_FOURWITHTWO, 4},
};

std::optional<Shape> fixedShape(const CardStatistics& set) {
    // Two singles of which the lower is a joker can only be the two jokers.
    if (set.len == 2 && set.card1.size() == 2 && set.card1[0].isJoker())
        return Shape{CARD_TYPE_ROCKET, kFaceBigJoker};
    const Counts counts = countsOf(set);
    if (counts[0] + counts[1] + counts[2] + counts[3] != set.len) return std::nullopt;
    for (const auto& shape : kFixedShapes) {
        if (shape.counts == counts) return Shape{shape.type, set.exactly(shape.rankedBy)[0].face};
    }
    return std::nullopt;
}

std::optional<Shape> straight(const CardStatistics& set) {
    int width = 0;
    for (const CardType type : {CARD_TYPE_ONELINE, CARD_TYPE_TWOLINE, CARD_TYPE_THREELINE}) {
        const Cards& groups = set.exactly(++width);
        // Every card must lie in groups of this one width. 334455 has six cards in pairs, so it
        // fails at width 1 and at width 2 gives a line of pairs with face 3.
        if (std::ssize(groups) == set.len && CardAnalysis::check_is_line(set, width))
            return Shape{type, groups[0].face};
    }
    return std::nullopt;
}

/// All triples in a line, and the other cards attached to them.
std::optional<Shape> plane(const CardStatistics& set) {
    if (!CardAnalysis::check_arr_is_line(set.card3, 3)) return std::nullopt;
    const auto [c1, c2, c3, c4] = countsOf(set);
    // The game's own oddity: with a quad attached, a plane ranks by its highest triple.
    const int face = (c4 > 0 ? set.card3.back() : set.card3.front()).face;
    // c3 counts cards, so there are c3 / 3 triples. 33344456 has c3 = 6 and c1 = 2, and 3 * 2 = 6:
    // one card for each. 33344455 passes too, its pair counting as two cards.
    if (3 * (c1 + c2 + c4) == c3) return Shape{CARD_TYPE_PLANEWITHONE, face};
    if (c1 == 0 && 3 * (c2 + c4) == 2 * c3) return Shape{CARD_TYPE_PLANEWITHWING, face};
    return std::nullopt;
}

/// The lowest or the highest triple serves as three attached cards.
std::optional<Shape> planeCarryingTriple(const CardStatistics& set) {
    const auto [c1, c2, c3, c4] = countsOf(set);
    // The 3 added is the triple that is carried, and c3 - 3 is the run that carries it.
    // 333444555777 gives 3 * 3 = 12 - 3, so 777 is carried and the face is 3.
    if (c4 > 0 || 3 * (c1 + c2 + 3) != c3 - 3) return std::nullopt;
    // The higher run is tried first. In 333444555666777 with an 8 both runs fit, so 333 is the
    // triple carried and the face is 4.
    for (const int from : {3, 0}) {
        if (CardAnalysis::check_arr_is_line(set.card3, 3, from, from + c3 - 3))
            return Shape{CARD_TYPE_PLANEWITHONE, set.card3[from].face};
    }
    return std::nullopt;
}

}  // namespace

CardType CardAnalysis::analysis(const CardStatistics& statistics) {
    len = statistics.len;
    type = CARD_TYPE_ERROR;
    face = 0;
    // The order matters: 333444555666 is a line of triples by the second rule, before the last one
    // could take it for a plane carrying a triple.
    for (const auto rule : {fixedShape, straight, plane, planeCarryingTriple}) {
        if (const std::optional<Shape> shape = rule(statistics)) {
            type = shape->type;
            face = shape->face;
            break;
        }
    }
    return type;
}

bool CardAnalysis::compare(const CardAnalysis& other) const {
    logDebug("compare type[{}] len[{}] face[{}] vs type[{}] len[{}] face[{}]", kTypeNames[type], len, face,
             kTypeNames[other.type], other.len, other.face);
    if (other.type == CARD_TYPE_ERROR) return false;
    if (type == CARD_TYPE_ROCKET) return true;
    if (other.type == CARD_TYPE_ROCKET) return false;
    // Between different types only a bomb wins, so an invalid play fails here as well.
    if (type != other.type) return type == CARD_TYPE_BOMB;
    // A line of five from 4 beats a line of five from 3, but a line of six does not.
    return len == other.len && face > other.face;
}

void CardAnalysis::debug() const {
    logDebug("type: {} face: {}", kTypeNames[type], face);
}

CardType CardAnalysis::get_card_type(Cards& cards) {
    const CardStatistics set(cards);
    // Done even when the cards form no combination.
    cards = format(set);
    return CardAnalysis(set).type;
}

CardType CardAnalysis::get_card_type(Codes& codes) {
    Cards cards = toCards(codes);
    const CardType type = get_card_type(cards);
    codes = toCodes(cards);
    return type;
}

CardAnalysis::Verdict CardAnalysis::isGreater(const Cards& last, Cards& played, CardType* type) {
    const CardStatistics set(played);
    const CardAnalysis standing(last), play(set);
    // An invalid play leaves the caller's value alone; the type of a valid one is stored whatever
    // the verdict.
    if (play.type != CARD_TYPE_ERROR) *type = play.type;
    if (standing.type == CARD_TYPE_ERROR) return kBadStandingPlay;
    if (play.type == CARD_TYPE_ERROR) return kBadPlay;
    if (!play.compare(standing)) return kNotGreater;
    played = format(set);
    return kGreater;
}

CardAnalysis::Verdict CardAnalysis::isGreater(const Codes& last, Codes& played, CardType* type) {
    Cards cards = toCards(played);
    const Verdict verdict = isGreater(toCards(last), cards, type);
    played = toCodes(cards);
    return verdict;
}

Cards CardAnalysis::format(const CardStatistics& statistics) {
    Cards cards;
    for (int count = kSuits; count > 0; --count) {
        const Cards& group = statistics.exactly(count);
        // Groups are stored from the lowest face up, so they are read backwards: 34445 becomes
        // 44453.
        cards.insert(cards.end(), group.rbegin(), group.rend());
    }
    return cards;
}

bool CardAnalysis::check_arr_is_line(std::span<const Card> cards, int step) {
    if (step < 1 || step > std::ssize(kShortestLine)) return false;
    int groups = 0;
    for (std::size_t at = 0; at < cards.size(); at += step, ++groups) {
        // Only the first card of each group is looked at, so the groups must be whole. By number a
        // two would follow the ace, 15 after 14, hence the separate test that shuts it out.
        if (cards[at].face != cards[0].face + groups || cards[at].face >= kFaceTwo) return false;
    }
    return groups >= kShortestLine[step - 1];
}

bool CardAnalysis::check_arr_is_line(const Cards& cards, int step, int from, int to) {
    if (from < 0 || from > to || to > std::ssize(cards)) return false;
    return check_arr_is_line(std::span(cards).subspan(from, to - from), step);
}

bool CardAnalysis::check_is_line(const CardStatistics& statistics, int kind) {
    return kind >= 1 && kind <= std::ssize(kShortestLine) && check_arr_is_line(statistics.line(kind), kind);
}

void CardAnalysis::test(const Codes& codes) {
    Card::dump_cards(toCards(codes), "cards");
    CardAnalysis(toCards(codes)).debug();
}

void CardAnalysis::test(const Codes& codes, const Codes& other) {
    test(codes);
    test(other);
    logDebug("res: {:d}", CardAnalysis(toCards(codes)).compare(CardAnalysis(toCards(other))));
}

}  // namespace cardhall::localtable
