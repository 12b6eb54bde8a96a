// A hand as the server tells it, from the countdown to the settlement.

#include <algorithm>

#include "room/Room.h"
#include "room/SeatRecord.h"
#include "room/layers/RoomAction.h"
#include "room/layers/RoomCard.h"
#include "room/layers/RoomChip.h"
#include "room/layers/RoomFooter.h"
#include "room/layers/RoomInfo.h"
#include "room/layers/RoomPlayer.h"
#include "room/layers/RoomTip.h"
#include "room/popups/RoomBalance.h"

namespace cardhall {
namespace {

using enum BetAction;
using Hint = RoomTip::Hint;

constexpr int kCountdownSeconds = 5;
constexpr int kSwapsPerHand = 3;
constexpr float kChipDelay = 0.1f;
constexpr float kDealDelay = 1, kDealInterval = 0.17f;
// Both delays count from the end of the hand, so the balance opens 3 s after the winning cards.
constexpr float kWinCardDelay = 0.5f, kBalanceDelay = 3.5f;

/// The message's "seatids" in their order, each once.
std::vector<int> listedSeats(JsonView message) {
    std::vector<int> seats;
    for (int seat : message["seatids"].asInts()) {
        // The range check lets callers index seatPlayers with the result unchecked: [2, 7, 2, 0]
        // gives 2, 0.
        if (isSeat(seat) && std::ranges::count(seats, seat) == 0) seats.push_back(seat);
    }
    return seats;
}

/// A run of calls is spoken in changing words.
void sayCall(const PlayerModel& actor) {
    // The run belongs to the table, not to one player, since callCount is in the shared model.
    // Counts 1 and 2 speak SayCall1, 3 speaks SayCall3, 4 SayCall2, 5 SayCall3 again, and so on in
    // turn.
    const int count = ++model().callCount;
    Sound::playGameEffect(count <= 2       ? Effect::SayCall1
                          : count % 2 == 1 ? Effect::SayCall3
                                           : Effect::SayCall2,
                          actor.sex);
}

/// Anything else ends the run.
void say(const PlayerModel& actor, Effect words) {
    model().callCount = 0;
    Sound::playGameEffect(words, actor.sex);
}

}  // namespace

/// Clears the cloth and the stakes; the players stay.
void Room::resetRoom() {
    cards_->reset();
    chips_->removeAllChips();
    tips_->hideAllReady();
    actionBar_->setBetVisible(false);
    model().cur_round = model().cur_bet = model().total_bet = 0;
    // Comes after the zeroing, since showNumbers() draws whatever the model holds.
    showNumbers();
    stopAllTimer();
    for (RoomPlayer* view : players_) view->setBet(0);
    // Only the amounts and the betting mark go from the records. What a player did in the last
    // hand, such as see and status, stays until ante() overwrites it.
    for (PlayerModel& player : model().seatPlayers) player.bet = player.betting = 0;
}

// An absent key reads as 0, so this is for messages that carry all three figures; one that lacks a
// key would blank that figure on the table.
void Room::takeNumbers(JsonView message) {
    model().cur_round = message["cur_round"].asInt();
    model().cur_bet = message["cur_bet"].asInt();
    model().total_bet = message["total_bet"].asInt();
    showNumbers();
}

void Room::showNumbers() {
    info_->setCurRound(model().cur_round);
    info_->setCurBet(model().cur_bet);
    info_->setTotalBet(model().total_bet);
}

void Room::changeCoinLayer(ChipZ z) {
    chips_->setZ(z);
}

// Each chip is sent on its own and with the same delay, so a stack of three makes three chips and
// three sounds. A count of 0 throws nothing.
void Room::throwChips(int seat, ChipStack stack, float delay) {
    for (int i = 0; i < stack.count; ++i) {
        chips_->sendBet(getPosBySeatid(seat), stack.value, delay);
        Sound::playGameEffect(Effect::AddChip);
    }
}

void Room::handler_server_game_preready_bc(JsonView message) {
    model().state = kTableWaiting;
    const std::vector<int> staying = listedSeats(message);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The list names those who stay: with seats 0 and 3 listed, 1, 2 and 4 are vacated. An
        // empty list clears the whole table.
        if (std::ranges::count(staying, seat) == 0) vacate(seat);
    }
    resetRoom();
    actionBar_->setReadyVisible(true);
    tips_->showTimer(kCountdownSeconds);
}

void Room::handler_server_game_start_bc(JsonView message) {
    model().state = kTablePlaying;
    model().allin = message["allin"].asInt();
    // Each hint may show once more in the new hand; handler_server_next_bet_bc() sets the flags
    // when it shows them.
    compareHintShown_ = roundLimitHintShown_ = false;
    tips_->hideAllReady();
    tips_->hideTimer();
    cards_->reset();
    chips_->removeAllChips();
    actionBar_->resetCallon();
    // Must come before the antes, because ante() takes its stake from the model's cur_bet.
    takeNumbers(message);
    hideActions();
    // The chips stay on this layer through the deal, until handler_server_next_bet_bc() moves them
    // to kOverCards.
    changeCoinLayer(kUnderCards);

    const std::vector<int> seats = listedSeats(message);
    for (int seat : seats) ante(model().seatPlayers[seat]);
    float delay = kDealDelay;
    for (int card = 0; card < 3; ++card) {
        // The delay grows before it is passed on, and each round of cards goes past all seats
        // before the next begins. With two seats the first cards come at 1.17 s and 1.34 s, and
        // the first seat's second card at 1.51 s.
        for (int seat : seats) cards_->showCard(getPosBySeatid(seat), card, delay += kDealInterval);
    }
}

void Room::ante(PlayerModel& player) {
    const int stake = std::max(model().cur_bet, 0);
    throwChips(player.seatid, {stake, 1}, kChipDelay);
    player.bet = stake;
    // The money left is worked out here and not read from the message: 500 with a cur_bet of 20
    // leaves 480.
    player.money = std::max(player.money, 0) - stake;
    player.see = player.status = player.jinbis = 0;
    // The multiplier fields rest at 1, not 0, and multiplierOf() takes a card as played only above
    // 1. The compare ban in jinbis counts rounds and so rests at 0.
    player.ready = player.betting = player.fanbei4s = player.fanbei8s = 1;
    player.huanpais = kSwapsPerHand;
    // The message carries the stake, and so the own gold that is left.
    if (isMyPlayer(player.seatid) && model().isMyself(player.uid)) model().money = player.money;
    viewOf(player.seatid).setMoney(player.money);
    viewOf(player.seatid).setBet(player.bet);
    if (isMyPlayer(player.seatid)) actionBar_->setPropEnable(true);
}

void Room::handler_server_next_bet_bc(JsonView message) {
    GameModel& game = model();
    changeCoinLayer(kOverCards);
    game.cur_seat = message["seatid"].asInt();
    takeNumbers(message);
    if (const bool newRound = message["flag"].asInt() == 1; newRound) {
        for (PlayerModel& player : game.seatPlayers) {
            // A compare ban loses one round here: 3 becomes 2, then 1, then 0. For a player who is
            // out of the betting it drops to 0 at once.
            player.jinbis = player.betting == 1 && player.jinbis > 1 ? player.jinbis - 1 : 0;
            cards_->showProp(getPosBySeatid(player.seatid), RoomCard::Marker::CompareBan, player.jinbis);
        }
    }

    // By now cur_seat, the stakes and the bans in the model are those of the new turn.
    applyRule(rules::afterTurn);
    if (game.allin == 1) actionBar_->resetCallon();
    stopAllTimer();
    // Follows stopAllTimer(), which would otherwise stop this timer too.
    viewOf(game.cur_seat).startTimer(kTurnSeconds);

    // The exchange runs only once the round is reached, because && stops before it otherwise. With
    // a min_round of 3, rounds 1 and 2 leave the flag false, the first turn of round 3 sets it and
    // shows the hint, and later turns find it true.
    if (game.cur_round >= game.min_round && !std::exchange(compareHintShown_, true)) {
        tips_->showGameHint(RoomTip::GameHint::MayCompare);
    }
    if (game.cur_round >= game.max_round && !std::exchange(roundLimitHintShown_, true)) {
        tips_->showGameHint(RoomTip::GameHint::RoundLimit);
    }
    // Stays last, so that an automatic call is decided and made on the finished state of this
    // turn.
    if (rules::callsAutomatically(game)) execCall();
}

void Room::handler_server_bet_succ_bc(JsonView message) {
    PlayerModel& actor = recordOf(message);
    const int position = getPosBySeatid(actor.seatid);
    const int ratio = message["bet_ratio"].asInt();
    // Taken from the message because the model still holds the stake from before this bet;
    // takeStake() replaces it only in the branches below.
    const ChipStack bet = rules::stackOf(message["cur_bet"].asInt(), ratio);
    players_[position]->stopTimer();

    switch (actionOf<BetAction>(message)) {
    case ACTION_CALL:
        takeStake(actor, message);
        throwChips(actor.seatid, bet, kChipDelay);
        tips_->showHint(position, Hint::Call);
        sayCall(actor);
        break;
    case ACTION_RAISE:
        takeStake(actor, message);
        throwChips(actor.seatid, bet, kChipDelay);
        tips_->showHint(position, Hint::Raise);
        say(actor, Effect::SayRaise);
        break;
    case ACTION_COMPARE:
        takeStake(actor, message);
        throwChips(actor.seatid, bet, kChipDelay);
        say(actor, Effect::SayCompare);
        showCompare(actor, message);
        break;
    // Looking costs nothing, so neither the stakes nor the actor's money are touched.
    case ACTION_SEE: showLook(actor); break;
    case ACTION_FOLD:
        // Only the round is taken over. takeNumbers() would also replace the stake and the pot,
        // with 0 if the message does not carry them.
        model().cur_round = message["cur_round"].asInt();
        showNumbers();
        showFold(actor);
        break;
    case ACTION_ALLIN:
        takeStake(actor, message);
        showAllIn(actor, ratio);
        break;
    case ACTION_ALLIN_COMPARE:
        takeStake(actor, message);
        // A bet whose chip value is above the last of raiseChips goes out as the stack that
        // topChips() picks, others as they are. raiseChips must not be empty, since back() has no
        // defined result then.
        throwChips(actor.seatid,
                   bet.value > model().raiseChips.back() ? rules::topChips(model(), bet.value, ratio) : bet,
                   0);
        tips_->showHint(position, Hint::AllIn);
        say(actor, Effect::SayAllIn);
        showCompare(actor, message);
        break;
    }
    // Follows the switch because its branches may have moved cur_round on, and the round limit is
    // judged from the model.
    actionBar_->disable(rules::barredByRoundLimit(model()));
}

void Room::takeStake(PlayerModel& actor, JsonView message) {
    takeNumbers(message);
    actor.money = message["money"].asInt();
    // Copies from the record, not from the message, so the money must be in the record first. The
    // bet may follow, as it is not among the values that are synced.
    syncPlayerInfo(actor, message);
    actor.bet = message["bet"].asInt();
    viewOf(actor.seatid).setMoney(actor.money);
    viewOf(actor.seatid).setBet(actor.bet);
}

void Room::showLook(PlayerModel& actor) {
    const int position = getPosBySeatid(actor.seatid);
    actor.see = 1;
    cards_->showFlag(position, RoomCard::Flag::Looked);
    tips_->showHint(position, Hint::See);
    say(actor, Effect::SayLook);
}

void Room::showFold(PlayerModel& actor) {
    const int position = getPosBySeatid(actor.seatid);
    actor.status = PlayerModel::kFolded;
    // With betting at 0, the next new round also clears a compare ban that he still had.
    actor.betting = 0;
    cards_->showFlag(position, RoomCard::Flag::Folded);
    tips_->showHint(position, Hint::Fold);
    say(actor, Effect::SayFold);
    // The rest concerns only the player at this screen; for an opponent the flag, the hint and the
    // voice are enough.
    if (position != kOwnPosition) return;
    hideActions();
    actionBar_->setPropEnable(false);
    Sound::playGameEffect(Effect::Fold);
}

void Room::showAllIn(const PlayerModel& actor, int ratio) {
    if (isMyPlayer(actor.seatid)) {
        actionBar_->disable(bets::kAll);  // the chips flew when the request went out
    } else {
        // cur_bet is already that of this all-in, since the caller has run takeStake().
        throwChips(actor.seatid, rules::topChips(model(), model().cur_bet, ratio), 0);
    }
    tips_->showHint(getPosBySeatid(actor.seatid), Hint::AllIn);
    Sound::playGameEffect(Effect::SayAllIn, actor.sex);
    // While this is 1, every further turn resets the automatic call in
    // handler_server_next_bet_bc().
    model().allin = 1;
    actionBar_->resetCallon();
}

void Room::showCompare(PlayerModel& actor, JsonView message) {
    PlayerModel* target = model().seat(message["target_seatid"].asInt());
    // Without a target there is no comparison to show and nobody is marked as loser; the stake has
    // been booked by the caller all the same.
    if (!target) return;
    if (isMyPlayer(target->seatid)) actionBar_->disable(bets::kFold | bets::kSee);
    // Only the target's status is looked at. If seat 1 challenges seat 3, a kLostCompare makes 3
    // the loser, and any other value makes it 1.
    PlayerModel& loser = message["target_status"].asInt() == PlayerModel::kLostCompare ? *target : actor;
    loser.betting = 0;
    loser.status = PlayerModel::kLostCompare;
    // Both records go in after the loser has been marked, so they already hold the outcome.
    cards_->compareCard({getPosBySeatid(actor.seatid), actor}, {getPosBySeatid(target->seatid), *target},
                        getPosBySeatid(loser.seatid));
    changeCoinLayer(kUnderCards);
}

void Room::handler_server_bet_succ_uc(JsonView message) {
    PlayerModel& player = recordOf(message);
    player.see = 1;
    if (actionOf<BetAction>(message) != ACTION_SEE) return;
    model().cur_round = message["cur_round"].asInt();
    showNumbers();
    showOwnCards(message);
    actionBar_->disable(bets::kSee);
    showLook(player);
}

void Room::showOwnCards(JsonView message) {
    model().holes = readHoles(message);
    cards_->showHoleCards(model().holes);
    for (int card = 0; card < 3; ++card) Sound::playGameEffect(Effect::Flip);
}

void Room::handler_server_game_end_bc(JsonView message) {
    model().state = kTableWaiting;
    timeoutCallback();
    changeCoinLayer(kOverCards);
    hideActions();
    actionBar_->setPropEnable(false);
    stopAllTimer();

    takeResults(message);

    // Kept in members because showWinCard() and showBalance() run later, when the message is no
    // longer at hand.
    winSeat_ = message["win_seatid"].asInt();
    winCards_ = readHoles(message);
    chips_->sendWinBet(getPosBySeatid(winSeat_));
    scheduleOnce(&Room::showWinCard, kWinCardDelay);
    scheduleOnce(&Room::showBalance, kBalanceDelay);
}

void Room::takeResults(JsonView message) {
    results_.clear();
    for (JsonView entry : message["players"]) {
        PlayerModel* seated = model().seat(entry["seatid"].asInt());
        if (!seated) continue;
        const int uid = entry["uid"].asInt();
        // An entry for the own seat under another uid is of someone who sat there before. Left in,
        // showBalance() would take his result for the own one.
        if (isMyPlayer(seated->seatid) && !model().isMyself(uid)) continue;

        // Whoever has left in mid-hand is still listed, but his seat may be another's by now.
        PlayerModel departed{.seatid = seated->seatid, .uid = uid};
        // For someone who has left, the entry is read into the spare record, so the money and name
        // of whoever holds the seat now stay as they are.
        PlayerModel& player = seated->uid == uid ? *seated : departed;
        readPlayerInfo(player, entry);
        syncPlayerInfo(player, entry);
        player.name = entry["name"].asString();
        player.bet = entry["bet"].asInt();
        player.ready = 0;
        const int win = entry["win"].asInt();
        // The winner's amount is the win_bet of the whole message, anyone else's is his own bet:
        // with a win_bet of 300, a loser who staked 80 is listed with 80.
        results_.push_back({player, win, win == 1 ? message["win_bet"].asInt() : player.bet,
                            entry["card_type"].asInt(), readHoles(entry)});
    }
}

void Room::showWinCard() {
    tips_->showWinCard(getPosBySeatid(winSeat_), winCards_);
}

void Room::showBalance() {
    if (isMyPlayer(winSeat_)) startCoin();
    auto& balance = RoomBalance::startRoomBalance();
    for (const Result& result : results_) {
        const PlayerModel& player = result.player;
        if (isMyPlayer(player.seatid)) balance.setMoneyWin(result.win == 1);
        balance.addItem({player.uid, player.sex, player.name, result.win == 1, result.amount, result.cardType,
                         result.holes});
    }
    // The records have held the new money since takeResults(); the seats show it only now,
    // together with the balance.
    for (const PlayerModel& player : model().seatPlayers) viewOf(player.seatid).setMoney(player.money);
    actionBar_->updatePlayNBox();
}

}  // namespace cardhall
