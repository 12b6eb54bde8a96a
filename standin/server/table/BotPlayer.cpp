/*
 * Picks a bot's move from a picture of the table: whether to look first, how strong the hand is,
 * then fold, compare, raise or call, by chances that shift with round, bet and rivals. It changes
 * nothing itself; the table plays the returned move, and asks again after a look.
 */
#include "server/table/BotPlayer.h"

#include <cmath>

namespace standin::table {
namespace {

/// Roughly the share of all hands that this one beats.
double shareBeaten(const Hand& hand) {
    int highest = 0;
    for (const Card card : hand) highest = std::max(highest, rankOf(card) == kAce ? 14 : rankOf(card));
    switch (categoryOf(hand)) {
    case Category::Trips:
    case Category::StraightFlush: return 0.997;
    case Category::Flush: return 0.97;
    case Category::Straight: return 0.93;
    case Category::Pair: return 0.83;
    // High cards fall off steeply: an ace gives 0.68, a seven 0.68 * 0.5^4, about 0.04.
    default: return 0.68 * std::pow(highest / 14.0, 4);
    }
}

Move compareOrElse(const Situation& now, Random& random, Action otherwise) {
    if (now.comparable.empty()) return {otherwise};
    return {.action = Action::Compare, .target = random.pick(now.comparable)};
}

Move raiseOrCall(const Situation& now, bool wantsToRaise) {
    return wantsToRaise && now.nextRaise ? Move{Action::Raise, *now.nextRaise} : Move{Action::Call};
}

}  // namespace

Move chooseMove(const Situation& now, Random& random) {
    const bool mustDecide = now.facesAllIn || !now.canPay || now.round >= kMaxRound;
    if (!now.cards && now.mayLook && (mustDecide || random.chance(0.2 * now.round + 0.03 * now.betInAntes))) {
        return {Action::Look};
    }

    const double share = now.cards ? shareBeaten(*now.cards) : 0.5;
    if (now.facesAllIn) return {share > 0.8 || random.chance(0.15) ? Action::AnswerAllIn : Action::Fold};
    if (!now.canPay) return {Action::Fold};
    if (now.round >= kMaxRound) return compareOrElse(now, random, Action::Fold);
    if (!now.cards) return raiseOrCall(now, random.chance(0.12));

    // The chance to beat all rivals at once: a pair has 0.83 against one but about 0.57 against
    // three. At a bet of 10 antes, anything below 0.25 usually folds.
    const double winning = std::pow(share, now.opponents);
    if (winning < 0.1 + 0.015 * now.betInAntes && random.chance(0.7)) return {Action::Fold};
    const double patience = share > 0.9 ? 0.06 : 0.16;
    if (random.chance(patience * now.round)) return compareOrElse(now, random, Action::Call);
    return raiseOrCall(now, random.chance(share > 0.8 ? 0.45 : 0.08));
}

}  // namespace standin::table
