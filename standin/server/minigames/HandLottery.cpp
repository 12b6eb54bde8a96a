#include "server/minigames/HandLottery.h"

namespace standin {
namespace {

constexpr const char* kGame = "caipiao";
constexpr int kFullState = 1;

enum Refusal { kNotAllowed = 1, kTooPoor = 2 };

/// The lottery knows no special hand.
int typeOf(const Hand& hand) {
    return static_cast<int>(std::min(categoryOf(hand), Category::HighCard));
}

}  // namespace

HandLottery::HandLottery(Context& context) : context_(context), service_(context.service(kGame)) {
    service_.onLogin = [this](Peer& peer) { sendState(peer, kFullState); };
    service_.onMessage = [this](Peer& peer, int cmd, JsonView message) {
        if (cmd == kBet) bet(peer, {message["type_id"].asInt(), message["count"].asInt()});
        if (cmd == kInfo) sendState(peer, message["flag"].asInt());
    };
    open();
}

void HandLottery::open() {
    betting_ = true;
    phaseEnd_ = context_.clock.elapsed() + kBettingTime;
    tickets_.clear();
    countByType_.clear();
    context_.clock.after(kBettingTime, [this] { draw(); });
    crowd_.every(2s, [this] { letTheCrowdBet(); });
    service_.broadcast(messageFor(0, kStarted));
}

/// The crowd backs each type about as often as it comes up, which keeps the odds near fair.
void HandLottery::letTheCrowdBet() {
    for (int bets = context_.random.between(5, 15); bets > 0; --bets) {
        ++countByType_[typeOf(Deck(context_.random).drawHand())];
    }
}

void HandLottery::draw() {
    betting_ = false;
    phaseEnd_ = context_.clock.elapsed() + kResultTime;
    crowd_.cancel();
    context_.clock.after(kResultTime, [this] { open(); });

    const Hand hand = context_.dealer.newDeck(kGame).drawHand();
    const int type = typeOf(hand);
    const int winners = countByType_[type];
    const int share = winners == 0 ? 0 : totalCount() * kGoldPerBet / winners;
    for (const auto& [uid, ticket] : tickets_) {
        context_.wallets.settle(uid, kGame, ticket.type == type ? share * ticket.count : 0);
    }
    for (const int uid : service_.online()) {
        Json::Value result = messageFor(uid, kEnded);
        result["holes"] = arrayOf(hand);
        result["win_type"] = type;
        result["win_count"] = winners;
        result["win_bet"] = share;
        result["win"] = ticketOf(uid).type == type ? 1 : 0;
        service_.send(uid, result);
    }
}

void HandLottery::bet(Peer& peer, Ticket wanted) {
    const auto turnDown = [&peer](Refusal why) {
        peer.send(object({{"cmd", kBetRefused}, {"err_code", why}}));
    };
    const int uid = peer.uid();
    const Ticket held = ticketOf(uid);
    const bool typeFits =
        held.count > 0 ? wanted.type == held.type : wanted.type >= 1 && wanted.type <= kTypeCount;
    const bool countFits = wanted.count > 0 && wanted.count <= kMostBets - held.count &&
                           totalCount() + kMostBets < kLargestAmount / kGoldPerBet;
    if (!betting_ || !typeFits || !countFits) return turnDown(kNotAllowed);

    const int price = wanted.count * kGoldPerBet;
    if (context_.wallets.gold(uid) < context_.setting("caipiao_min_money").asInt() ||
        !context_.wallets.stake(uid, kGame, price)) {
        return turnDown(kTooPoor);
    }
    tickets_[uid] = {wanted.type, held.count + wanted.count};
    countByType_[wanted.type] += wanted.count;
    context_.events.publish(BetPlaced{uid, Game::HandLottery, price});
    peer.send(messageFor(uid, kBetTaken));
}

void HandLottery::sendState(Peer& peer, int flag) const {
    Json::Value state = messageFor(peer.uid(), kState);
    state["flag"] = flag;
    peer.send(state);
}

HandLottery::Ticket HandLottery::ticketOf(int uid) const {
    const auto found = tickets_.find(uid);
    return found == tickets_.end() ? Ticket{} : found->second;
}

int HandLottery::totalCount() const {
    int total = 0;
    for (const auto& [type, count] : countByType_) total += count;
    return total;
}

Json::Value HandLottery::messageFor(int uid, Command command) const {
    const auto left = std::chrono::ceil<std::chrono::seconds>(phaseEnd_ - context_.clock.elapsed());
    const Ticket ticket = ticketOf(uid);
    return object({{"cmd", command},
                   {"state", betting_ ? 1 : 0},
                   {"after", static_cast<int>(left.count())},
                   {"timestamp", static_cast<int>(context_.clock.now())},
                   {"total_count", totalCount()},
                   {"total_bet", totalCount() * kGoldPerBet},
                   {"my_type", ticket.type},
                   {"my_count", ticket.count},
                   {"my_bet", ticket.count * kGoldPerBet}});
}

}  // namespace standin
