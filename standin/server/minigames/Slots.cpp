/*
 * Plays one slot game at a time for each account: a start stakes the bet and deals, a change buys
 * a new card for one position, and an end pays by kSlotPays. Between the calls the game is a Play
 * in plays_, kept by uid. The hand's type is worked out from the cards whenever it is asked for,
 * so a changed card needs no further update.
 */
#include "server/minigames/Slots.h"

namespace standin {
namespace {

constexpr const char* kGame = "slot";
constexpr int kBetStep = 10'000, kLargestBet = 200'000;

}  // namespace

// The category decides first, and the lucky suit counts only without one: a pair with two lucky
// cards pays 150 percent as a pair and nothing more.
SlotHand slotHandOf(const Hand& cards, int luckySuit) {
    switch (categoryOf(cards)) {
    case Category::Trips: return rankOf(cards[0]) == kAce ? SlotHand::Aces : SlotHand::Trips;
    case Category::StraightFlush: return SlotHand::StraightFlush;
    case Category::Special: return SlotHand::Dragon;
    case Category::Straight: return SlotHand::Straight;
    case Category::Flush: return SlotHand::Flush;
    case Category::Pair: return SlotHand::Pair;
    default: break;
    }
    const auto lucky = std::ranges::count(cards, luckySuit, suitOf);
    if (lucky == 0) return SlotHand::Nothing;
    return lucky == 1 ? SlotHand::OneLucky : SlotHand::TwoLucky;
}

Slots::Slots(Context& context) : context_(context) {
    context.api.action("SlotStart", [this](const Call& call) {
        return start(call.account.uid, call.params["bet"].asInt());
    });
    context.api.action("SlotChange", [this](const Call& call) {
        return change(call.account.uid, call.params["index"].asInt());
    });
    context.api.action("SlotEnd", [this](const Call& call) { return end(call.account.uid); });
}

Answer Slots::start(int uid, int bet) {
    if (bet < kBetStep || bet > kLargestBet || bet % kBetStep != 0) return refuse("下注金额无效");
    // An unended game is paid before its Play is overwritten below, and before the gold is
    // checked, so its winnings can cover the new bet.
    if (Play* abandoned = playOf(uid)) settle(uid, *abandoned);
    if (context_.wallets.gold(uid) < context_.setting("slot_min_money").asInt() ||
        !context_.wallets.stake(uid, kGame, bet)) {
        return refuse("金币不足");
    }

    Deck deck = context_.dealer.newDeck(kGame);
    const Hand cards = deck.drawHand();
    const Play play{
        .deck = deck, .cards = cards, .luckySuit = context_.random.between(0, kSuitCount - 1), .bet = bet};
    plays_.insert_or_assign(uid, play);
    context_.events.publish(BetPlaced{uid, Game::Slot, bet});
    return object({{"result", arrayOf(cards)},
                   {"type", play.type()},
                   {"suit", play.luckySuit},
                   {"cur_money", context_.wallets.gold(uid)}});
}

Answer Slots::change(int uid, int index) {
    Play* play = playOf(uid);
    if (!play || play->paid || play->changesLeft == 0 || index < 0 || index >= std::ssize(play->cards)) {
        return refuse("现在不能换牌");
    }
    // Changes get cheaper as they run out: at a bet of 10,000 they cost 15,000, 10,000 and 5,000.
    // The bet step keeps the halves exact.
    if (!context_.wallets.stake(uid, kGame, play->bet * play->changesLeft / 2)) return refuse("金币不足");

    --play->changesLeft;
    const Card card = play->cards[index] = play->deck.draw();
    return object({{"new_card", card}, {"type", play->type()}, {"cur_money", context_.wallets.gold(uid)}});
}

Answer Slots::end(int uid) {
    Play* play = playOf(uid);
    if (!play) return refuse("游戏还没有开始");
    settle(uid, *play);
    return object(
        {{"type", play->type()}, {"add_money", *play->paid}, {"cur_money", context_.wallets.gold(uid)}});
}

void Slots::settle(int uid, Play& play) {
    if (play.paid) return;
    // Nothing is -1 and must not index the table.
    const int percent = play.type() < 0 ? 0 : kSlotPays[play.type()].percent;
    // Set even when the pay is 0, so a lost game counts as ended too.
    play.paid = context_.wallets.settle(uid, kGame, std::int64_t{play.bet} * percent / 100);
}

Slots::Play* Slots::playOf(int uid) {
    const auto found = plays_.find(uid);
    return found == plays_.end() ? nullptr : &found->second;
}

}  // namespace standin
