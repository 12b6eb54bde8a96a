/*
 * Deals or rolls a round of each banker game and turns the cards or dice into odds for each area,
 * by which bets gain or lose gold. The random part is apart from the scoring: a deal function only
 * draws, then hands over to a function whose result depends on its arguments alone. The table at
 * the end joins each deal to the limits of its odds, from which the cost of a round can be bounded
 * before it is drawn.
 */
#include "server/banker/Rules.h"

#include <algorithm>

namespace standin::banker {
namespace {

constexpr int kTripsRatio = 5, kTieOdds = 8, kSymbols = 6;

int ratioOf(const Hand& hand) {
    switch (categoryOf(hand)) {
    case Category::Trips: return kTripsRatio;
    case Category::StraightFlush: return 4;
    case Category::Flush: return 3;
    case Category::Straight: return 2;
    default: return 1;
    }
}

/// Fills in what follows from the odds: the flags, and a mark for each area unless there are marks already.
Draw completed(Draw draw) {
    // Asked before the loop, which itself fills the marks. The dice come with three marks, one per
    // die, and keep them.
    const bool marksAreas = draw.marks.empty();
    for (const int odds : draw.odds) {
        draw.shown["wins"].append(odds > 0 ? 1 : 0);
        if (marksAreas) draw.marks.push_back(odds > 0 ? 1 : -1);
    }
    return draw;
}

Draw dealDoors(Deck deck, Random&) {
    const Hand banker = deck.drawHand();
    return tenThousandDraw(banker, {deck.drawHand(), deck.drawHand(), deck.drawHand(), deck.drawHand()});
}

Draw dealTwoCards(Deck deck, Random&) {
    const Card tiger = deck.draw();
    return dragonTigerDraw(tiger, deck.draw());
}

Draw rollDice(const Deck&, Random& random) {
    return fishPrawnCrabDraw(
        {random.between(1, kSymbols), random.between(1, kSymbols), random.between(1, kSymbols)});
}

}  // namespace

Draw tenThousandDraw(const Hand& banker, const std::array<Hand, 4>& doors) {
    Draw draw;
    draw.shown = object(
        {{"banker_holes", arrayOf(banker)}, {"banker_hole_type", static_cast<int>(categoryOf(banker))}});
    for (const Hand& door : doors) {
        const bool won = strengthOf(door) > strengthOf(banker);
        // A door with trips that wins gets 5, while a door that loses to a banker's flush gets -3.
        // Equal strength is a loss for the door.
        const int ratio = ratioOf(won ? door : banker);
        draw.odds.push_back(won ? ratio : -ratio);
        draw.shown["player_holes"].append(arrayOf(door));
        draw.shown["player_hole_types"].append(static_cast<int>(categoryOf(door)));
        draw.shown["type_ratios"].append(ratio);
    }
    return completed(std::move(draw));
}

Draw dragonTigerDraw(Card tiger, Card dragon) {
    const int lead = rankOf(tiger) - rankOf(dragon);
    Draw draw;
    // Ranks 9 and 4 give a lead of 5 and odds of 1, -1, -1; equal ranks give -1, 8, -1, so both
    // sides lose on a tie.
    draw.odds = {lead > 0 ? 1 : -1, lead == 0 ? kTieOdds : -1, lead < 0 ? 1 : -1};
    for (const Card card : {tiger, dragon}) draw.shown["player_holes"].append(arrayOf(Hand{card}));
    return completed(std::move(draw));
}

Draw fishPrawnCrabDraw(const std::array<int, 3>& dice) {
    Draw draw;
    draw.marks.assign(dice.begin(), dice.end());
    draw.shown["player_holes"] = arrayOf(dice);
    for (int symbol = 1; symbol <= kSymbols; ++symbol) {
        // Dice of 2, 2 and 5 give odds of -1, 2, -1, -1, 1, -1.
        const int times = static_cast<int>(std::ranges::count(dice, symbol));
        draw.odds.push_back(times > 0 ? times : -1);
        draw.shown["type_ratios"].append(times);
    }
    return completed(std::move(draw));
}

// The draw needs odds for at least as many areas as there are counts. Three units at odds of -5
// give -300,000.
std::int64_t gainOf(const Counts& counts, const Draw& draw) {
    std::int64_t gain = 0;
    for (std::size_t area = 0; area < counts.size(); ++area)
        gain += kChipUnit * counts[area] * draw.odds[area];
    return gain;
}

// Lost stakes are not set against the payouts. Where not all areas can reach their best odds
// together, the largest single payout is enough: three dice share winning odds of 3 at most, so a
// roll of 2, 2, 5 costs no more than three times the larger bet.
std::int64_t Rules::liability(const Counts& totals) const {
    std::int64_t worst = 0;
    for (int area = 0; area < areas(); ++area) {
        const std::int64_t payout = kChipUnit * totals[area] * bestOdds[area];
        worst = allCanWin ? worst + payout : std::max(worst, payout);
    }
    return worst;
}

const std::vector<Rules>& allRules() {
    static const std::vector<Rules> rules{
        {"wanren", Game::TenThousand, kTripsRatio, std::vector(4, kTripsRatio), true, dealDoors},
        {"longhudou", Game::DragonTiger, 1, {1, kTieOdds, 1}, false, dealTwoCards},
        {"yuxiaxie", Game::FishPrawnCrab, 1, std::vector(kSymbols, 3), false, rollDice},
    };
    return rules;
}

}  // namespace standin::banker
