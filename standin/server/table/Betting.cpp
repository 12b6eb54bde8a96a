/// A hand, from the antes to the settlement. The pauses are those of the client's animations.

#include "server/table/Table.h"

namespace standin::table {
namespace {

// The pause after a compare is the sum of the first two, 5.6 s. A settlement lasts 8.5 s before
// the next hand is prepared.
constexpr Duration kAfterMove = 600ms, kAfterCompare = 5s, kSettlement = 8500ms;

Duration dealingTime(std::size_t players) {
    return 1600ms + 510ms * players;
}

/// The seats in playing order, from one of them round the table.
std::vector<int> startingAt(std::vector<int> seats, int first) {
    // The seats must be in ascending order for the search. Of {0, 2, 4}, starting at 3 gives {4,
    // 0, 2}; starting at 5, past the last seat, finds nothing and leaves the order as it is, which
    // wraps round to the lowest.
    std::rotate(seats.begin(), std::ranges::lower_bound(seats, first), seats.end());
    return seats;
}

}  // namespace

Json::Value Table::progress(Command command) const {
    return object({{"cmd", command},
                   {"cur_round", round_},
                   {"cur_bet", bet_},
                   {"total_bet", pot_},
                   {"allin", int{allIn_}}});
}

void Table::startHand() {
    startIsSet_ = false;
    const std::vector<int> players = seatsWhere(
        [this](const Seat& seat) { return seat.ready && context_.wallets.gold(seat.uid) >= ante_; });
    for (Seat& seat : seats_) seat.ready = false;
    const auto person =
        std::ranges::find_if(players, [this](int seat) { return !Bots::isBot(seats_[seat].uid); });
    if (players.size() < 2 || person == players.end()) return prepareNextHand();

    phase_ = Phase::Playing;
    round_ = 1;
    bet_ = ante_;
    turn_ = -1;
    // This may be an empty seat: winner 4 gives seat 0, taken or not. nextTurn takes the first
    // betting seat from there on.
    firstToAct_ = lastWinner_ == -1 ? *person : (lastWinner_ + 1) % kSeatCount;
    deck_ = context_.dealer.newDeck("table");
    for (const int seat : startingAt(players, *person)) {
        // Replacing the whole seat resets stake, swaps, ban and multiplier to their defaults, so
        // it has to come before the ante is paid.
        seats_[seat] = {.uid = seats_[seat].uid, .ready = true, .dealt = true, .cards = deck_->drawHand()};
        // Kept by uid and not by seat, so that finishHand also settles with those who left during
        // the hand.
        stakers_.insert(seats_[seat].uid);
        pay(seat, ante_);
    }
    Json::Value start = progress(kHandStarted);
    start["seatids"] = arrayOf(players);
    sendToAll(start);
    nextTurnAfter(dealingTime(players.size()));
}

void Table::nextTurnAfter(Duration pause) {
    awaitingMove_ = false;
    step_.after(pause, [this] { nextTurn(); });
}

void Table::nextTurn() {
    if (betting().size() < 2) return finishHand();
    // The distance from the first to act: with seat 3 first, seats 3, 4, 0, 1, 2 have places 0 to
    // 4. A step to a lower place, as from seat 1 to seat 4, has passed the start and opens a new
    // round, even when seat 3 has folded.
    const auto place = [this](int seat) { return (seat - firstToAct_ + kSeatCount) % kSeatCount; };
    const int next = startingAt(betting(), turn_ == -1 ? firstToAct_ : turn_ + 1).front();
    const bool newRound = turn_ != -1 && place(next) < place(turn_);
    // An all-in still has to be answered, so it outlasts the last round, and the round number then
    // stays at the maximum.
    if (newRound && round_ == kMaxRound && !allIn_) return finishHand();
    if (newRound) {
        round_ = std::min(round_ + 1, kMaxRound);
        for (Seat& seat : seats_) seat.banRounds = std::max(0, seat.banRounds - 1);
    }
    turn_ = next;
    announceTurn(newRound);
}

Json::Value Table::turnMessage(bool newRound) const {
    Json::Value message = progress(kTurn);
    message["seatid"] = turn_;
    message["flag"] = int{newRound};
    return message;
}

// A turn cannot stall: a person folds at the limit, and a bot folds when its move is refused.
// Looking does not end the turn but leads back here, so a bot then decides again, this time with
// its cards.
void Table::announceTurn(bool newRound) {
    awaitingMove_ = true;
    sendToAll(turnMessage(newRound));
    if (!Bots::isBot(seats_[turn_].uid)) return step_.after(kTurnLimit, [this] { fold(turn_); });
    step_.after(context_.random.between(1000ms, 2200ms), [this] {
        if (!play(turn_, house_.botMove(situationOf(turn_), context_.random))) fold(turn_);
    });
}

// A ban protects its holder from being compared with; the holder may still compare with others.
std::vector<int> Table::comparableBy(int seat) const {
    std::vector<int> targets = round_ < kMinRound ? std::vector<int>() : betting();
    std::erase_if(targets, [&](int target) { return target == seat || seats_[target].banRounds > 0; });
    return targets;
}

// Bets are counted as for a player who has not looked, and ratio() turns them into a price. At
// ante 100 and bet 300 the next raise is to 500, which a bot that has looked is offered only if it
// has 1000.
Situation Table::situationOf(int seat) const {
    const Seat& player = seats_[seat];
    const auto canPay = [&](int amount) { return goldOf(seat) >= amount * player.ratio(); };
    const auto step = std::ranges::find_if(kRaiseSteps, [this](int antes) { return antes * ante_ > bet_; });
    const bool canRaise = step != kRaiseSteps.end() && canPay(*step * ante_);
    return {.cards = player.seen ? std::optional(player.cards) : std::nullopt,
            .round = round_,
            .opponents = static_cast<int>(betting().size()) - 1,
            .betInAntes = bet_ / std::max(1, ante_),
            .mayLook = mayLook(),
            .facesAllIn = allIn_,
            .canPay = canPay(bet_),
            .nextRaise = canRaise ? std::optional(*step * ante_) : std::nullopt,
            .comparable = comparableBy(seat)};
}

// Looking and folding are open to a betting seat out of turn; the other moves need the turn, and
// during an all-in only the answer to it counts. With a single hand left everything is refused,
// since a fold would leave finishHand without a winner.
bool Table::play(int seat, const Move& move) {
    if (phase_ != Phase::Playing || !seats_[seat].isBetting() || betting().size() < 2) return false;
    if (move.action == Action::Look) return look(seat);
    if (move.action == Action::Fold) {
        fold(seat);
        return true;
    }
    if (!isToAct(seat) || allIn_ != (move.action == Action::AnswerAllIn)) return false;

    switch (move.action) {
    case Action::Call: return bet(seat, Action::Call, bet_);
    case Action::Raise:
        return std::ranges::any_of(kRaiseSteps, [&](int antes) { return antes * ante_ == move.raiseTo; }) &&
               move.raiseTo > bet_ && bet(seat, Action::Raise, move.raiseTo);
    case Action::AllIn: return goAllIn(seat);
    case Action::Compare:
        if (std::ranges::count(comparableBy(seat), move.target) == 0 ||
            goldOf(seat) < bet_ * seats_[seat].ratio())
            return false;
        compare(seat, move.target, Action::Compare, seats_[seat].ratio() * seats_[move.target].multiplier);
        return true;
    case Action::AnswerAllIn:
        context_.events.publish(WentAllIn{seats_[seat].uid});
        compare(seat, startingAt(betting(), seat).back(), Action::AnswerAllIn, 2);
        return true;
    default: return false;
    }
}

Json::Value Table::acted(int seat, Action action, int ratio) const {
    Json::Value message = progress(kActed);
    message["seatid"] = seat;
    message["action"] = static_cast<int>(action);
    message["money"] = goldOf(seat);
    message["bet"] = seats_[seat].stake;
    message["bet_ratio"] = ratio;
    message["target_seatid"] = message["target_status"] = 0;
    return message;
}

// The others are told before the cards are added to the message, which then goes to the player
// alone. A second look is refused, so a turn can be restarted this way only once in a hand.
bool Table::look(int seat) {
    if (seats_[seat].seen || !mayLook()) return false;
    seats_[seat].seen = true;
    Json::Value message = acted(seat, Action::Look);
    sendToAll(message, seat);
    message["cmd"] = kLooked;
    message["holes"] = arrayOf(seats_[seat].cards);
    sendTo(seat, message);
    if (isToAct(seat)) announceTurn(false);
    return true;
}

void Table::fold(int seat) {
    seats_[seat].status = Seat::kFolded;
    sendToAll(acted(seat, Action::Fold));
    // A fold out of turn leaves the running turn alone unless it decides the hand. During a pause
    // nothing is needed, because nextTurn is already due and counts the hands itself.
    if (isToAct(seat) || (awaitingMove_ && betting().size() < 2)) nextTurnAfter(kAfterMove);
}

bool Table::bet(int seat, Action action, int amount) {
    const int ratio = seats_[seat].ratio();
    if (round_ >= kMaxRound || goldOf(seat) < amount * ratio) return false;
    // This is the price without a look, whatever was paid: a raise to 500 costs 1000 after
    // looking, and the next player's own ratio is applied to 500 again.
    bet_ = amount;
    pay(seat, std::int64_t{amount} * ratio);
    sendToAll(acted(seat, action, ratio));
    nextTurnAfter(kAfterMove);
    return true;
}

// With wallets of 5000 and 30000 at ante 100, the cap is 2 * 10 * 100 * 20 = 40000, so bet_
// becomes 2500 and each side stakes 5000, looked or not. Halving the smaller wallet first keeps
// the doubled stake within it.
bool Table::goAllIn(int seat) {
    const std::vector<int> rivals = betting();
    if (rivals.size() != 2 || round_ < kMinRound) return false;
    // The amount follows from the two wallets, so the client's own figure is not needed.
    bet_ = std::min({goldOf(rivals[0]), goldOf(rivals[1]), 2 * kRaiseSteps.back() * ante_ * kMaxRound}) / 2;
    allIn_ = true;
    pay(seat, std::int64_t{2} * bet_);
    context_.events.publish(WentAllIn{seats_[seat].uid});
    sendToAll(acted(seat, Action::AllIn, 2));
    nextTurnAfter(2 * kAfterMove);
    return true;
}

// Only the player who asks pays, and does so before the message is built, as that carries the new
// stake. This player stays in only by beating the target.
void Table::compare(int seat, int target, Action action, int ratio) {
    pay(seat, std::int64_t{bet_} * ratio);
    const bool won = beats(seats_[seat].cards, seats_[target].cards);
    seats_[won ? target : seat].status = Seat::kLostCompare;
    Json::Value message = acted(seat, action, ratio);
    message["target_seatid"] = target;
    message["target_status"] = seats_[target].status;
    sendToAll(message);
    nextTurnAfter(kAfterCompare + kAfterMove);
}

/// Takes as much of it as the player has.
void Table::pay(int seat, std::int64_t gold) {
    // The sum is in 64 bits until the wallet caps it, so it fits an int afterwards. If the stake
    // fails, the seat and the pot both stay unchanged and still agree.
    const int paid = static_cast<int>(std::min<std::int64_t>(gold, goldOf(seat)));
    if (!context_.wallets.stake(seats_[seat].uid, potName_, paid)) return;
    seats_[seat].stake += paid;
    pot_ += paid;
}

void Table::finishHand() {
    // With more than one hand left, the best wins; of equal ones, the first to have acted.
    int winner = -1;
    for (const int seat : startingAt(betting(), firstToAct_)) {
        if (winner == -1 || beats(seats_[seat].cards, seats_[winner].cards)) winner = seat;
    }
    // The rake comes off the gain, not off the winner's own stake: with 1000 of a pot of 3000
    // being the winner's, 2000 * 95 / 100 = 1900 is gained and 2900 paid out.
    const int gain = static_cast<int>(std::int64_t{pot_ - seats_[winner].stake} * (100 - kRakePercent) / 100);
    for (const int uid : std::exchange(stakers_, {})) {
        context_.wallets.settle(uid, potName_, uid == seats_[winner].uid ? seats_[winner].stake + gain : 0);
    }

    Json::Value end = progress(kHandEnded);
    end["win_seatid"] = winner;
    end["win_bet"] = gain;
    end["holes"] = arrayOf(seats_[winner].cards);
    for (const int seat : seatsWhere(&Seat::dealt)) {
        // This comes before the seat record, which shows the new play count, and before the seat
        // is cleared, as the category needs the cards.
        recordHand(seat, seat == winner);
        const bool folded = seats_[seat].status == Seat::kFolded;
        Json::Value& row = end["players"].append(seatRecord(seat));
        row["win"] = int{seat == winner};
        row["card_type"] = static_cast<int>(folded ? Category::Folded : categoryOf(seats_[seat].cards));
        row["holes"] = arrayOf(folded ? Hand{} : seats_[seat].cards);
        // The time lies ahead, so that the idle limit starts to run only after the settlement.
        seats_[seat] = {.uid = seats_[seat].uid, .waitingSince = context_.clock.elapsed() + kSettlement};
    }
    sendToAll(end);

    phase_ = Phase::Settling;
    lastWinner_ = winner;
    round_ = bet_ = pot_ = 0;
    allIn_ = awaitingMove_ = false;
    step_.after(kSettlement, [this] { prepareNextHand(); });
}

void Table::recordHand(int seat, bool won) {
    const int uid = seats_[seat].uid;
    ++house_.playCounts[uid];
    context_.accounts.update(uid, [won](Account& account) {
        ++account.handsPlayed;
        account.handsWon += won;
        account.exp += won ? 3 : 1;
    });
    if (won) context_.wallets.award(uid, Item::Vouchers, level_ + 1);
    context_.events.publish(HandPlayed{uid, level_, won, categoryOf(seats_[seat].cards)});
}

}  // namespace standin::table
