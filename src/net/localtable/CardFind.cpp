/*
 * Finds the plays in a hand that beat a standing play, and the longest run to lead with. find()
 * gathers candidates loosely, first those of the same shape and then bombs and the rocket, and
 * lets CardAnalysis throw out those that do not win; so the helpers may return plays that are too
 * low or too short. find_straight() works apart from this and leaves the tips alone.
 */
#include "net/localtable/CardFind.h"

#include <algorithm>

namespace cardhall::localtable {
namespace {

using Plays = std::vector<Cards>;

/// Adds the first `take` cards of each group of `size` in the hand.
void addGroups(Plays& plays, const CardStatistics& hand, int size, int take) {
    const Cards& cards = hand.exactly(size);
    for (auto group = cards.begin(); group != cards.end(); group += size)
        plays.emplace_back(group, group + take);
}

/// Singles, pairs or triples: whole ones first, then those split off larger groups. Bombs stay whole.
Plays setsOf(const CardStatistics& hand, int take) {
    Plays plays;
    // With take 1 this gives the singles, then one card of each pair and of each triple. The size
    // stops at 3, which leaves the quads out.
    for (int size = take; size < kSuits; ++size) addGroups(plays, hand, size, take);
    return plays;
}

Plays quads(const CardStatistics& hand) {
    Plays plays;
    addGroups(plays, hand, kSuits, kSuits);
    return plays;
}

Plays runs(const CardStatistics& hand, int width, int length) {
    const Cards& line = hand.line(width);
    Plays plays;
    // The window moves on by one group: in 3456789, length 5 tries 34567, 45678 and 56789.
    for (int from = 0; from + length <= std::ssize(line); from += width) {
        if (CardAnalysis::check_arr_is_line(line, width, from, from + length))
            plays.emplace_back(line.begin() + from, line.begin() + from + length);
    }
    return plays;
}

/// Fills `play` towards `length` with the lowest groups of `pool` whose faces it does not hold yet.
void addKickers(Cards& play, const Cards& pool, int width, int length) {
    for (std::size_t at = 0; at < pool.size() && std::ssize(play) < length; at += width) {
        // A fourth 7 beside 777 would make a quad of it, and a face taken from the first pool must
        // not come again from the second.
        const auto sameFace = [&](const Card& card) { return card.face == pool[at].face; };
        if (std::none_of(play.begin(), play.end(), sameFace))
            append(play, std::span(pool).subspan(at, width));
    }
}

Plays withKickers(Plays plays, const CardStatistics& hand, int width, int length) {
    for (Cards& play : plays) {
        // Groups of exactly this width go first; the second pool is drawn on only while the play
        // is still short.
        addKickers(play, hand.exactly(width), width, length);
        addKickers(play, hand.line(width), width, length);
    }
    return plays;
}

Plays planes(const CardStatistics& hand, int kickerWidth, int length) {
    // Eight cards with single kickers are 8 / 4 = 2 triples, so runs of 6 cards are sought,
    // leaving 2 places for kickers.
    const int triples = length / (3 + kickerWidth);
    return withKickers(runs(hand, 3, 3 * triples), hand, kickerWidth, length);
}

/// The hand's tries at the standing play's shape, be they too low or short of kickers.
Plays sameShape(const CardAnalysis& standing, const CardStatistics& hand) {
    const int length = standing.len;
    switch (standing.type) {
    case CARD_TYPE_ONE:
    case CARD_TYPE_TWO:
    case CARD_TYPE_THREE: return setsOf(hand, length);
    case CARD_TYPE_ONELINE: return runs(hand, 1, length);
    case CARD_TYPE_TWOLINE: return runs(hand, 2, length);
    case CARD_TYPE_THREELINE: return runs(hand, 3, length);
    case CARD_TYPE_THREEWITHONE: return withKickers(setsOf(hand, 3), hand, 1, length);
    case CARD_TYPE_THREEWITHTWO: return withKickers(setsOf(hand, 3), hand, 2, length);
    case CARD_TYPE_PLANEWITHONE: return planes(hand, 1, length);
    case CARD_TYPE_PLANEWITHWING: return planes(hand, 2, length);
    case CARD_TYPE_FOURWITHONE: return withKickers(quads(hand), hand, 1, length);
    case CARD_TYPE_FOURWITHTWO: return withKickers(quads(hand), hand, 2, length);
    // A standing bomb ends up here too. find() adds the hand's quads itself, so returning them
    // here would list them twice.
    default: return {};
    }
}

/// Of runs that are equally long, the lowest.
Cards get_longest_straight(const Cards& line, int width) {
    Cards best, run;
    for (std::size_t at = 0; at < line.size() && line[at].face < kFaceTwo; at += width) {
        if (!run.empty() && line[at].face != run.back().face + 1) run.clear();
        append(run, std::span(line).subspan(at, width));
        if (run.size() > best.size()) best = run;
    }
    return best;
}

/// The width of the run to lead, given the runs' lengths in cards; 0 when none is long enough.
int get_max(std::size_t singles, std::size_t pairs, std::size_t triples) {
    const std::size_t longest = std::max({singles, pairs, triples});
    // On equal length the wider run wins: 6 singles and 6 cards in pairs give 2. Six cards are two
    // triples or three pairs, the shortest lines of their kinds.
    if (triples == longest && triples > 5) return 3;
    if (pairs == longest && pairs > 5) return 2;
    return singles == longest && singles > 4 ? 1 : 0;
}

/// A single for each triple, else a pair for each, else nothing.
Cards withWings(Cards triples, const CardStatistics& hand) {
    for (const int width : {1, 2}) {
        // Two triples need 2 single cards or, failing that, 4 cards in pairs; the lowest ones are
        // taken.
        const std::size_t needed = triples.size() / 3 * width;
        if (hand.exactly(width).size() < needed) continue;
        append(triples, std::span(hand.exactly(width)).first(needed));
        break;
    }
    return triples;
}

}  // namespace

CardFind::Outcome CardFind::tip(const Cards& last, const Cards& hand) {
    // Cleared before the checks, so that a call that fails leaves no tips from an earlier one.
    clear();
    if (last.empty()) return kBadStandingPlay;
    if (hand.empty()) return kEmptyHand;
    const CardAnalysis standing(last);
    if (standing.type == CARD_TYPE_ERROR) return kBadStandingPlay;
    find(standing, CardStatistics(hand));
    return kSearched;
}

void CardFind::find(const CardAnalysis& standing, const CardStatistics& hand) {
    clear();
    if (standing.type == CARD_TYPE_ROCKET) return;
    tips_ = sameShape(standing, hand);
    // A play that found too few kickers is shorter than the standing one and goes here.
    std::erase_if(tips_, [&](const Cards& play) { return std::ssize(play) != standing.len; });
    addGroups(tips_, hand, kSuits, kSuits);
    const Cards& singles = hand.card1;
    // The jokers have the highest faces, so when the second highest single is a joker, the last
    // two singles are the rocket.
    if (singles.size() >= 2 && singles.end()[-2].isJoker())
        tips_.emplace_back(singles.end() - 2, singles.end());
    // Over a standing king a 3 goes and an ace stays. A bomb stays unless the standing play is a
    // bomb at least as high.
    std::erase_if(tips_, [&](const Cards& play) { return !CardAnalysis(play).compare(standing); });
}

void CardFind::debug() const {
    for (const Cards& each : tips_) Card::dump_cards(each, "tip");
}

Cards CardFind::find_straight(const Cards& hand) {
    const CardStatistics set(hand);
    const Cards singles = get_longest_straight(set.line1, 1);
    const Cards pairs = get_longest_straight(set.line2, 2);
    const Cards triples = get_longest_straight(set.line3, 3);
    Card::dump_cards(singles, "One");
    Card::dump_cards(pairs, "Two");
    Card::dump_cards(triples, "Three");
    // Only triples take other cards along; a hand with no run long enough gives no cards.
    switch (get_max(singles.size(), pairs.size(), triples.size())) {
    case 1: return singles;
    case 2: return pairs;
    case 3: return withWings(triples, set);
    default: return {};
    }
}

void CardFind::test(const Codes& last, const Codes& hand) {
    CardFind finder;
    finder.tip(last, hand);
    finder.debug();
}

void CardFind::test(const Codes& hand) {
    Card::dump_cards(find_straight(toCards(hand)), "Longest");
}

}  // namespace cardhall::localtable
