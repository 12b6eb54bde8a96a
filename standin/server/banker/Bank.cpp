/*
 * Passes the bank of a game from holder to holder and keeps the holder's gold ready for the bets
 * against it. During a round cover() raises the holder's stake in the bank's pot, settle() closes
 * it with the gain or loss, and rotate() then decides whether the turn goes on. The queue feeds
 * rotate(), with players ahead of bots. When the system holds the bank no wallet is touched, and a
 * fixed sum stands in for its gold.
 */
#include "server/banker/Bank.h"

#include <algorithm>

#include "server/accounts/Names.h"

namespace standin::banker {
namespace {

constexpr int kSystemGold = 88'888'888;
constexpr std::size_t kMostWaitingBots = 3;
/// A bot brings a multiple of the least gold, so that it can cover large bets.
constexpr int kBotWealth = 4;

}  // namespace

Bank::Bank(Context& context, const std::string& game)
    : context_(context), game_(game), pot_(game + "/bank"), service_(context.service(game)) {}

void Bank::keep() {
    context_.undo.keep(this, [this] {
        return [this, holder = holder_, rounds = rounds_, queue = queue_, bots = bots()] {
            // This must run before the queue and holder are put back, because this->bots() reads
            // the present ones, while the captured bots are those of the earlier state.
            context_.bots.putBack(this->bots(), bots);
            holder_ = holder;
            rounds_ = rounds;
            queue_ = queue;
        };
    });
}

std::vector<int> Bank::bots() const {
    std::vector<int> held(queue_.begin(), queue_.end());
    held.push_back(holder_);
    return held;
}

std::string Bank::holderName() const {
    return holder_ == kSystem ? kSystemBankerName : context_.accounts.get(holder_).name;
}

std::int64_t Bank::gold() const {
    if (holder_ == kSystem) return kSystemGold;
    return std::int64_t{context_.wallets.gold(holder_)} + context_.wallets.staked(holder_, pot_);
}

bool Bank::cover(std::int64_t liability) {
    if (holder_ == kSystem) return liability <= kSystemGold;
    // The liability is the whole sum for the round, not an addition. With 200 staked, a liability
    // of 300 stakes 100 more, and one of 150 stakes nothing and gives nothing back.
    const std::int64_t missing = liability - context_.wallets.staked(holder_, pot_);
    return missing <= 0 || context_.wallets.stake(holder_, pot_, missing);
}

void Bank::settle(std::int64_t gain) {
    if (holder_ == kSystem) return;
    // With 500 staked, a gain of -200 pays back 300 and a gain of 100 pays 600.
    context_.wallets.settle(holder_, pot_, context_.wallets.staked(holder_, pot_) + gain);
    ++rounds_;
}

bool Bank::mayStay() const {
    if (holder_ == kSystem) return queue_.empty();
    if (rounds_ >= kRoundsPerTurn || gold() < limit("_down_money")) return false;
    // Looking at the front is enough, since apply() puts players before bots: a bot in front means
    // that no player waits.
    if (Bots::isBot(holder_)) return queue_.empty() || Bots::isBot(queue_.front());
    return service_.isOnline(holder_);
}

bool Bank::mayTake(int uid) const {
    return context_.wallets.gold(uid) >= limit("_up_money");
}

void Bank::rotate() {
    if (mayStay()) return;
    context_.bots.release(std::exchange(holder_, kSystem));
    rounds_ = 0;
    // Gold may have been spent since the application, so it is checked again here. Whoever falls
    // short loses the place in the queue, and if nobody qualifies the system keeps the bank.
    while (holder_ == kSystem && !queue_.empty()) {
        const int next = queue_.front();
        queue_.pop_front();
        if (mayTake(next)) {
            holder_ = next;
        } else {
            context_.bots.release(next);
        }
    }
    service_.broadcast(holderMessage(kNewBanker));
    service_.broadcast(queueMessage());
}

bool Bank::apply(int uid) {
    if (uid == holder_ || std::ranges::count(queue_, uid) > 0 || !mayTake(uid)) return false;
    // A player goes in before the first bot, a bot at the end: player 9 joining 7, bot, bot makes
    // 7, 9, bot, bot.
    queue_.insert(Bots::isBot(uid) ? queue_.end() : std::ranges::find_if(queue_, Bots::isBot), uid);
    service_.broadcast(queueMessage());
    return true;
}

bool Bank::withdraw(int uid) {
    if (std::erase(queue_, uid) == 0) return false;
    service_.broadcast(queueMessage());
    return true;
}

void Bank::letBotApply() {
    if (queue_.size() >= kMostWaitingBots) return;
    // The product is taken in 64 bits and capped before the cast: a limit of 600,000,000 times 4
    // would not fit an int.
    const auto wealth = std::min(kLargestAmount, std::int64_t{limit("_up_money")} * kBotWealth);
    if (const auto bot = context_.bots.hire(static_cast<int>(wealth))) apply(*bot);
}

Json::Value Bank::describe(int uid) const {
    if (uid == kSystem) return object({{"uid", kSystem}, {"name", kSystemBankerName}, {"sex", kFemale}});
    const Account account = context_.accounts.get(uid);
    return object({{"uid", uid},
                   {"name", account.name},
                   {"sex", account.sex},
                   {"money", context_.wallets.gold(uid)},
                   {"cur_motoring", account.currentCar}});
}

Json::Value Bank::holderMessage(Cmd cmd) const {
    Json::Value message = describe(holder_);
    message["cmd"] = cmd;
    // Replaces the figure from describe(), which is the wallet alone and is missing for the
    // system, with one that includes the stake.
    message["money"] = static_cast<int>(gold());
    message["cur_round"] = rounds_;
    return message;
}

Json::Value Bank::queueMessage() const {
    Json::Value players(Json::arrayValue);
    for (const int uid : queue_) players.append(describe(uid));
    return object({{"cmd", kQueue}, {"players", players}});
}

}  // namespace standin::banker
