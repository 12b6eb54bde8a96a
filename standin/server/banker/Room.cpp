/*
 * Runs the rounds of one banker game, with startRound() and endRound() scheduling each other
 * through the phase timer. Players' messages arrive in handle(), and bet() moves their gold into
 * the game's pot once the bank has set aside what it could lose. endRound() draws, settles the
 * bets, then the bank, and tells those online. Hired bots bet through the same bet() on a second
 * timer. The login, message and close handlers call keep() before they change anything, so that a
 * failed step can be put back.
 */
#include "server/banker/Room.h"

#include <algorithm>
#include <numeric>

namespace standin::banker {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kHistoryLength = 10;
/// Until a task of a room's that was undone runs again.
constexpr Duration kRetryAfter = 1s;
constexpr std::size_t kLongestChatLine = 80;  ///< bytes: twenty characters
constexpr std::array kChips{1, 5, 25, 50};
/// The client asks for the state every five seconds while it shows the room, and sends nothing when it
/// leaves.
constexpr auto kFollowing = 15s;

constexpr int kCrowdSize = 5, kCrowdGold = 2'000'000;
constexpr auto kCrowdPace = 600ms;
// A pick is uniform, so repeats are weights: five in nine bets are 1, three are 5, one is 25, and
// the crowd bets no 50.
constexpr std::array kCrowdChips{1, 1, 1, 1, 1, 5, 5, 5, 25};
constexpr double kApplyChance = 0.35, kChatChance = 0.012;
constexpr std::array kSmallTalk{"这把一定中！", "庄家手气真好", "跟着路单走，没错的", "小赌怡情，见好就收",
                                "再来一把！",   "大家好运～",   "差一点点就中了",     "今天手气不错"};

std::int64_t goldIn(const Counts& counts) {
    return kChipUnit * std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

// Drops the sign and caps at what the client can hold, so callers send the direction separately:
// -5,000,000,000 becomes 2,147,483,647.
int amount(std::int64_t gold) {
    return static_cast<int>(std::min(std::abs(gold), kLargestAmount));
}

}  // namespace

Room::Room(Context& context, const Rules& rules)
    : context_(context), rules_(rules), service_(context.service(rules.name)), bank_(context, rules.name) {
    // A room that has "just opened" would have an empty history.
    while (history_.size() < kHistoryLength)
        history_.push_back(rules.draw(Deck(context.random), context.random).marks);

    // Before login a request for the state is refused aloud; other commands get no answer.
    service_.onEarlyMessage = [](Peer& peer, int cmd, JsonView) {
        if (cmd == kInfo) peer.send(object({{"cmd", kStateRefused}}));
    };
    service_.onLogin = [this](Peer&) {
        keep();
        // A room with nobody online has stopped its timers, and this login is what wakes it.
        if (!running_) startRound();
    };
    service_.onMessage = [this](Peer& peer, int cmd, JsonView message) { handle(peer, cmd, message); };
    // Bets of a player who leaves stay in bets_ and are settled with the rest. If he holds the
    // bank, he keeps it until the next rotate().
    service_.onClose = [this](int uid) {
        keep();
        lastLooks_.erase(uid);
        bank_.withdraw(uid);
    };
    context.events.on<PresenceAsked>([this](const PresenceAsked& asked) {
        // Sets the flag but does not clear it, so a yes from another listener survives.
        if (asked.game == rules_.game && isFollowing(asked.uid)) asked.inside = true;
    });
}

void Room::keep() {
    bank_.keep();
    context_.undo.keep(this, [this] {
        return [this, state = static_cast<const RoomState&>(*this), phase = phaseTimer_.pending(),
                crowd = crowdTimer_.pending()] {
            // The bots must be compared before the next line overwrites crowd_ with the earlier
            // crowd.
            context_.bots.putBack(crowd_, state.crowd_);
            static_cast<RoomState&>(*this) = state;
            phaseTimer_.restore(phase, kRetryAfter);
            crowdTimer_.restore(crowd, kRetryAfter);
            // The restored task may wait for the retry delay, so the deadline moves with it;
            // otherwise the countdown sent to clients could run out before the phase ends.
            if (phase) phaseEnd_ = std::max(phaseEnd_, context_.clock.elapsed() + kRetryAfter);
        };
    });
}

// The players' messages.

void Room::handle(Peer& peer, int cmd, JsonView message) {
    keep();
    const int uid = peer.uid();
    switch (cmd) {
    case kBet: return takeBet(peer, message);
    case kInfo:
        lastLooks_[uid] = context_.clock.elapsed();
        return sendState(peer, message["flag"].asInt() == 1);
    case kWallet: return peer.send(withWallet(object({{"cmd", kOwnWallet}}), uid));
    case kChat: return say(uid, message["content"].asText());
    case kApply: return peer.send(object({{"cmd", bank_.apply(uid) ? kApplied : kApplicationRefused}}));
    case kWithdraw:
        return peer.send(object({{"cmd", bank_.withdraw(uid) ? kWithdrawn : kWithdrawalRefused}}));
    case kShowQueue: return peer.send(bank_.queueMessage());
    default: return;
    }
}

bool Room::isFollowing(int uid) const {
    const auto look = lastLooks_.find(uid);
    return look != lastLooks_.end() && context_.clock.elapsed() - look->second <= kFollowing &&
           service_.isOnline(uid);
}

void Room::takeBet(Peer& peer, JsonView message) {
    const Refusal refusal = bet(peer.uid(), message["type_id"].asInt(), message["count"].asInt());
    peer.send(refusal == Refusal::None
                  ? withWallet(roundMessage(kBetTaken, peer.uid()), peer.uid())
                  : object({{"cmd", kBetRefused}, {"err_code", static_cast<int>(refusal)}}));
}

Room::Refusal Room::bet(int uid, int area, int count) {
    // The numbers come from the client, and area indexes the counts below, so it must be in range
    // first.
    const bool wellFormed = area >= 0 && area < rules_.areas() && std::ranges::count(kChips, count) > 0;
    if (!wellFormed || phase_ != kBetting || uid == bank_.holder()) return Refusal::OverTheLimit;

    const std::int64_t price = count * kChipUnit;
    const std::int64_t left = context_.wallets.gold(uid) - price;
    if (left < 0) return Refusal::NoGold;
    // These are trial copies: a refusal further down leaves bets_ and totals_ as they were.
    Counts mine = countsOf(uid), totals = totals_;
    mine[area] += count;
    totals[area] += count;
    // A stake that could cost more than the wallet holds is one the player's gold cannot cover, and the
    // client says so; only the bank's limit is the table's.
    const bool canPayWorstLoss = left >= goldIn(mine) * (rules_.worstLoss - 1);
    // The stake itself covers the first part of a loss. With a worstLoss of 3 and 1,000 gold bet
    // in all, this chip included, 2,000 must be left in the wallet.
    if (!canPayWorstLoss) return Refusal::NoGold;
    // The bank is asked about the totals of all players, because cover() expects the liability of
    // the whole round.
    if (!bank_.cover(rules_.liability(totals))) return Refusal::OverTheLimit;
    if (!context_.wallets.stake(uid, rules_.name, price)) return Refusal::NoGold;

    bets_[uid] = std::move(mine);
    totals_ = std::move(totals);
    context_.events.publish(BetPlaced{uid, rules_.game, static_cast<int>(price)});
    return Refusal::None;
}

void Room::sendState(Peer& peer, bool full) const {
    Json::Value state = roundMessage(kState, peer.uid());
    state["flag"] = full ? 1 : 0;
    if (full) state["last_wins"] = historyJson();
    peer.send(state);
    if (!full) return;
    peer.send(bank_.holderMessage(kBankerInfo));
    // The client has just dropped what was queued, and a result with its new wallet may have been there.
    peer.send(withWallet(object({{"cmd", kOwnWallet}}), peer.uid()));
}

void Room::say(int uid, const std::string& text) const {
    // The length is in bytes, and a line that is empty or too long is dropped without a reply.
    if (text.empty() || text.size() > kLongestChatLine) return;
    const Account speaker = context_.accounts.get(uid);
    service_.broadcast(object({{"cmd", kChatLine},
                               {"uid", uid},
                               {"type", 1},
                               {"name", speaker.name},
                               {"vlevel", speaker.payTotal},
                               {"sex", speaker.sex},
                               {"content", text}}));
}

// The round.

void Room::enter(Phase phase, Duration length, Task next) {
    // The deadline shown to clients and the timer come from the same length, so phases should
    // change only through here.
    phase_ = phase;
    phaseEnd_ = context_.clock.elapsed() + length;
    phaseTimer_.after(length, std::move(next));
}

void Room::startRound() {
    // With nobody online no timer is set again, and the room rests until onLogin starts it.
    running_ = !service_.online().empty();
    if (!running_) return;
    totals_.assign(rules_.areas(), 0);
    bets_.clear();
    // The bank changes hands here because the last round's stakes are settled and no new bet has
    // been taken, so no liability passes to the new holder.
    bank_.rotate();
    enter(kBetting, kBettingTime, [this] { endRound(); });
    service_.broadcast(phaseMessage(kRoundStarted));
    gatherCrowd();
}

void Room::endRound() {
    // The crowd is emptied below, and letCrowdPlay() must not pick from an empty list.
    crowdTimer_.cancel();
    // The phase changes before any result is sent, since roundMessage() includes the draw only in
    // the settled phase. It also closes the betting.
    enter(kSettled, kResultTime, [this] { startRound(); });
    draw_ = rules_.draw(context_.dealer.newDeck(rules_.name), context_.random);
    history_.push_front(draw_.marks);
    // One in and one out keeps the history at the length that the constructor filled.
    history_.pop_back();

    Results results;
    std::int64_t bankersGain = 0;
    // What players win the bank loses: gains of 300 and -100 leave it with -200.
    for (const auto& [uid, counts] : bets_) bankersGain -= (results[uid] = settle(uid, counts)).gain;
    bank_.settle(bankersGain);
    // Bots go back only after their bets are settled, as settle() still works on their wallets.
    for (const int bot : std::exchange(crowd_, {})) context_.bots.release(bot);

    const Json::Value summary = summaryOf(results, bankersGain);
    for (const int uid : service_.online()) {
        Json::Value message = withWallet(roundMessage(kRoundEnded, uid), uid);
        for (const std::string& key : summary.getMemberNames()) message[key] = summary[key];
        // For a player without a bet this adds an empty result, which gives a "win" of 0. The
        // summary is already built, so it covers real bets alone.
        const auto [stake, gain] = results[uid];
        message["win"] = stake == 0 ? 0 : gain >= 0 ? 1 : 2;
        // A win is shown with the stake, a loss without: stake 100 and gain 50 show 150, while a
        // gain of -100 shows 100. Breaking even counts as a win.
        message["player_win"] = amount(gain >= 0 ? stake + gain : gain);
        message["player_ori"] = amount(stake);
        service_.send(uid, message);
    }
    service_.broadcast(bank_.holderMessage(kBankerUpdate));
}

Room::Result Room::settle(int uid, const Counts& counts) {
    Wallets& wallets = context_.wallets;
    const std::int64_t stake = goldIn(counts);
    // A loss beyond the stake comes out of the wallet. Whoever has emptied it since the bet wins no more
    // than could have been lost, or putting the gold away until the draw would pay.
    const std::int64_t means = stake + wallets.gold(uid);
    std::int64_t gain = gainOf(counts, draw_);
    // With stake 100, worstLoss 3 and 50 left in the wallet, means is 150, less than 300, so the
    // gain is held between -150 and 150.
    if (means < stake * rules_.worstLoss) gain = std::clamp(gain, -means, means);
    wallets.settle(uid, rules_.name, std::max<std::int64_t>(0, stake + gain));
    // The pot cannot pay a negative sum, so the rest of the loss is taken here: stake 100, gain
    // -300 and a wallet of 500 leave 300.
    if (stake + gain < 0) wallets.set(uid, Item::Gold, static_cast<int>(wallets.gold(uid) + stake + gain));
    return {stake, gain};
}

Json::Value Room::summaryOf(const Results& results, std::int64_t bankersGain) const {
    Json::Value summary = object({{"sys_banker", bank_.holder() == Bank::kSystem ? 1 : 0},
                                  {"banker_name", bank_.holderName()},
                                  {"banker_win", amount(bankersGain)},
                                  {"banker_win_status", bankersGain >= 0 ? 1 : 0},
                                  {"big_win_name", "无"},
                                  {"last_wins", historyJson()}});
    if (results.empty()) return summary;
    const auto [loser, winner] =
        std::ranges::minmax_element(results, {}, [](const auto& entry) { return entry.second.gain; });
    const auto name = [&](const std::string& prefix, const Results::value_type& entry) {
        summary[prefix + "_name"] = context_.accounts.get(entry.first).name;
        summary[prefix + "_money"] = amount(entry.second.gain);
    };
    // With a single bet, winner and loser are the same entry, and the signs decide which of the
    // two names is filled in. If nobody gained, the placeholder name stays.
    if (winner->second.gain > 0) name("big_win", *winner);
    if (loser->second.gain < 0) name("big_lose", *loser);
    return summary;
}

// The other players.

void Room::gatherCrowd() {
    for (int i = 0; i < kCrowdSize; ++i) {
        // Hiring may yield nobody, so the crowd can be smaller than five, or empty, in which case
        // no timer starts.
        if (const auto bot = context_.bots.hire(kCrowdGold)) crowd_.push_back(*bot);
    }
    if (!crowd_.empty()) crowdTimer_.every(kCrowdPace, [this] { letCrowdPlay(); });
    if (context_.random.chance(kApplyChance)) bank_.letBotApply();
}

void Room::letCrowdPlay() {
    Random& random = context_.random;
    const int bot = random.pick(crowd_);
    if (random.chance(kChatChance)) say(bot, random.pick(kSmallTalk));

    const int area = random.between(0, rules_.areas() - 1);
    // Areas that pay better than the first one get a single chip, which keeps the crowd from using
    // up the bank's limit there.
    const bool isLongShot = rules_.bestOdds[area] > rules_.bestOdds.front();
    const int count = isLongShot ? 1 : random.pick(kCrowdChips);
    // They leave half of the bank for real players to bet against.
    Counts totals = totals_;
    totals[area] += count;
    // Real players' bets count in these totals too. With 1,000,000 in the bank the crowd stops
    // once the liability would pass 500,000. A refused bet just skips this turn.
    if (rules_.liability(totals) <= bank_.gold() / 2) bet(bot, area, count);
}

// Messages.

Counts Room::countsOf(int uid) const {
    const auto found = bets_.find(uid);
    // Someone without a bet gets a zero for each area, so callers can index the result without
    // checking.
    return found == bets_.end() ? Counts(rules_.areas()) : found->second;
}

Json::Value Room::phaseMessage(Cmd cmd) const {
    // Rounded up, so 1.2 seconds left is sent as 2, and 0 is not shown while time remains.
    const auto left = std::chrono::ceil<std::chrono::seconds>(phaseEnd_ - context_.clock.elapsed());
    return object({{"cmd", cmd},
                   {"state", phase_},
                   {"after", static_cast<int>(left.count())},
                   {"timestamp", static_cast<int>(context_.clock.now())}});
}

Json::Value Room::roundMessage(Cmd cmd, int uid) const {
    Json::Value message = phaseMessage(cmd);
    message["total_counts"] = arrayOf(totals_);
    message["my_counts"] = arrayOf(countsOf(uid));
    // During betting draw_ still holds the previous round's result, which must not appear as this
    // round's.
    if (phase_ == kSettled) {
        for (const std::string& key : draw_.shown.getMemberNames()) message[key] = draw_.shown[key];
    }
    return message;
}

Json::Value Room::historyJson() const {
    Json::Value rows;
    for (const std::vector<int>& marks : history_) {
        // Turns the history on its side, one row per mark with the newest round first: rounds {1,
        // 2} and {3, 4} become [1, 3] and [2, 4].
        for (Json::ArrayIndex row = 0; row < marks.size(); ++row) rows[row].append(marks[row]);
    }
    return rows;
}

Json::Value Room::withWallet(Json::Value message, int uid) const {
    const Wallet wallet = context_.wallets.of(uid);
    for (const Item item : {Item::Gold, Item::Diamonds, Item::Vouchers}) message[keyOf(item)] = wallet[item];
    return message;
}

}  // namespace standin::banker
