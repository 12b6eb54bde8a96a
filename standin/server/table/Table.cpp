/*
 * Keeps a table going around its hands: players and bots take seats, get ready, and are sorted out
 * after a settlement, while receive passes a player's message on to betting, props, gifts or talk.
 * A single timer, step_, carries the hand from its start through the turns to the settlement and
 * the next one. sitDown, leave and receive call keep before they change anything, so that an
 * undone step can restore seats, timers and hired bots together. When the last person leaves, the
 * bots go too and the timers stop.
 */
#include "server/table/Table.h"

namespace standin::table {
namespace {

/// Few enough to leave room for a second person.
constexpr int kBots = 3;
/// A player with fewer antes than this cannot play a hand, and is sent back to the lobby.
constexpr int kFewestAntes = 10;
/// Until a task of a table's that was undone runs again.
constexpr Duration kRetryAfter = 1s;

bool isTaken(const Seat& seat) {
    return seat.uid != 0;
}

bool isPerson(const Seat& seat) {
    return isTaken(seat) && !Bots::isBot(seat.uid);
}

}  // namespace

Table::Table(House& house, int id, int level)
    : house_(house),
      context_(house.context),
      service_(context_.service(Context::tableServiceName(level))),
      id_(id),
      level_(level),
      ante_(context_.setting("venues")[level]["base_money"].asInt()),
      potName_("table/" + std::to_string(id)) {
    seatBots();
    idleWatch_.every(1s, [this] { removeIdlers(); });
}

// The undo entries hold a pointer to this table, so both keys under which they were made have to
// be forgotten.
Table::~Table() {
    context_.undo.forget(this);
    context_.undo.forget(&retell_);
}

void House::keepPlayCounts() {
    // The counts are shared through the house, so they have a key of their own, apart from that of
    // a table.
    context.undo.keep(&playCounts, [this] { return [this, counts = playCounts] { playCounts = counts; }; });
}

void Table::keep() {
    house_.keepPlayCounts();
    context_.undo.keep(this, [this] {
        std::array<std::optional<Clock::Pending>, 4> pending;
        std::ranges::transform(timers_, pending.begin(), &Timer::pending);
        return [this, state = static_cast<const TableState&>(*this), pending] {
            // The bots that the step hired go back, and those that it let go come back.
            const auto seated = [](const auto& seats, int uid) {
                return std::ranges::count(seats, uid, &Seat::uid) > 0;
            };
            for (const Seat& seat : seats_) {
                if (Bots::isBot(seat.uid) && !seated(state.seats_, seat.uid)) context_.bots.release(seat.uid);
            }
            for (const Seat& seat : state.seats_) {
                if (Bots::isBot(seat.uid) && !seated(seats_, seat.uid)) context_.bots.retake(seat.uid);
            }
            // This must follow the two loops, which compare the present seats with the kept ones
            // to find the bots that changed.
            static_cast<TableState&>(*this) = state;
            for (std::size_t i = 0; i < timers_.size(); ++i) timers_[i]->restore(pending[i], kRetryAfter);
        };
    });
}

// The seats come in ascending order, which startingAt relies on.
std::vector<int> Table::seatsWhere(const std::function<bool(const Seat&)>& holds) const {
    std::vector<int> found;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (holds(seats_[seat])) found.push_back(seat);
    }
    return found;
}

// The uid must not be 0, as that would find an empty seat.
std::optional<int> Table::seatOf(int uid) const {
    const auto found = std::ranges::find(seats_, uid, &Seat::uid);
    return found == seats_.end() ? std::nullopt : std::optional<int>(found - seats_.begin());
}

bool Table::hasPeople() const {
    return std::ranges::any_of(seats_, isPerson);
}

// A player who has folded still counts until the hand ends or the seat is left.
bool Table::isInHand(int uid) const {
    const std::optional<int> seat = seatOf(uid);
    return seat && phase_ == Phase::Playing && seats_[*seat].dealt;
}

void Table::sendToAll(const Json::Value& message, int exceptSeat) const {
    std::vector<int> uids;
    for (const int seat : seatsWhere(isPerson)) {
        if (seat != exceptSeat) uids.push_back(seats_[seat].uid);
    }
    service_.send(uids, message);
}

// Bots are hired with 300 to 5000 antes, at ante 100 that is 30000 to 500000 gold, or from the
// venue's minimum if that is higher. If none can be had, the table goes on with fewer.
void Table::seatBots() {
    const int least = context_.setting("venues")[level_]["min_money"].asInt();
    while (hasFreeSeat() &&
           std::ssize(seatsWhere([](const Seat& seat) { return Bots::isBot(seat.uid); })) < kBots) {
        const std::optional<int> bot = context_.bots.hire(std::max(least, 300 * ante_), 5000 * ante_);
        if (!bot) return;
        sitDown(*bot);
    }
}

// Needs a free seat to pick from. Somebody who arrives during a hand or a settlement is not asked
// to get ready here; prepareNextHand does that.
void Table::sitDown(int uid) {
    keep();
    const int seat = context_.random.pick(seatsWhere(std::not_fn(isTaken)));
    seats_[seat] = {.uid = uid, .waitingSince = context_.clock.elapsed()};
    Json::Value arrival = seatRecord(seat);
    arrival["cmd"] = kSatDown;
    sendToAll(arrival, seat);
    sendSnapshot(uid);
    context_.events.publish(SeatChanged{uid, id_});
    if (phase_ == Phase::Waiting) askForReady(seat);
}

void Table::leave(int uid, Departure why) {
    keep();
    const int seat = seatOf(uid).value();
    // The hand is dealt with while the player still has the seat. If no rival is left, the leaver
    // has won, and finishHand needs the seat to pay out the pot.
    if (seats_[seat].isBetting()) betting().size() > 1 ? fold(seat) : finishHand();
    vacate(seat, why);
    if (hasPeople()) return;

    // Without people the bots' hand is settled at once, so that no stake stays in the pot. The
    // timers are cancelled last, because finishHand sets one.
    if (phase_ == Phase::Playing) finishHand();
    for (const int bot : seatsWhere(isTaken)) vacate(bot, why);
    for (Timer* timer : {&step_, &botReady_, &botTalk_, &idleWatch_}) timer->cancel();
}

void Table::vacate(int seat, Departure why) {
    // Sent before the seat is emptied, so that the leaver is told too, except on the way to
    // another table.
    sendToAll(object({{"cmd", kLeft}, {"seatid", seat}, {"type", static_cast<int>(why)}}),
              why == Departure::ToAnotherTable ? seat : -1);
    const int uid = std::exchange(seats_[seat], {}).uid;
    context_.bots.release(uid);
    context_.events.publish(SeatChanged{uid, 0});
}

void Table::askForReady(int seat) {
    if (isPerson(seats_[seat])) {
        if (context_.setting("isready").asInt() != 1) setReady(seat);
        return;
    }
    // One timer serves all bots: every 700 ms a random one gets ready, so three take about 2.1 s.
    // It stops itself when none is left or the waiting is over.
    botReady_.every(700ms, [this] {
        const auto slow = seatsWhere([](const Seat& each) { return Bots::isBot(each.uid) && !each.ready; });
        if (slow.empty() || phase_ != Phase::Waiting) return botReady_.cancel();
        setReady(context_.random.pick(slow));
    });
}

void Table::setReady(int seat) {
    seats_[seat].ready = true;
    sendToAll(object({{"cmd", kIsReady}, {"seatid", seat}}));

    // Bots wait for a person, and everybody waits a little for the slow.
    const std::size_t ready = seatsWhere(&Seat::ready).size();
    if (ready < 2 || seatsWhere([](const Seat& each) { return each.ready && isPerson(each); }).empty())
        return;
    const bool everybody = ready == seatsWhere(isTaken).size();
    // The flag is set in either case. With two of four ready, a start is set in 5 s; the third
    // changes nothing, so nobody can put it off; the fourth brings it down to 1 s.
    if (!std::exchange(startIsSet_, true) || everybody)
        step_.after(everybody ? 1s : 5s, [this] { startHand(); });
}

void Table::removeIdlers() {
    if (phase_ != Phase::Waiting) return;
    for (const int seat : seatsWhere(isPerson)) {
        const Seat& person = seats_[seat];
        if (!person.ready && context_.clock.elapsed() - person.waitingSince > kIdleLimit)
            leave(person.uid, Departure::Idle);
    }
}

void Table::prepareNextHand() {
    for (const int seat : seatsWhere(isTaken)) {
        const int uid = seats_[seat].uid;
        const bool absent = isPerson(seats_[seat]) && !service_.isOnline(uid);
        // The list was made before the loop, and when the last person leaves, the bots' seats are
        // emptied too, hence the check for 0.
        if (uid != 0 && (absent || goldOf(seat) < kFewestAntes * ante_)) leave(uid);
    }
    if (!hasPeople()) return;
    seatBots();

    // After a settlement the phase changes only now, so bots hired just above were not asked by
    // sitDown and are asked below with the rest.
    phase_ = Phase::Waiting;
    sendToAll(object({{"cmd", kNextHand}, {"seatids", arrayOf(seatsWhere(isTaken))}}));
    for (const int seat : seatsWhere(isTaken)) askForReady(seat);
}

// The record holds no cards, so it can go to everybody; where cards may be shown, the caller adds
// them.
Json::Value Table::seatRecord(int seat) const {
    const Seat& player = seats_[seat];
    Json::Value record = object({{"seatid", seat},
                                 {"ready", int{player.ready}},
                                 {"betting", int{player.isBetting()}},
                                 {"see", int{player.seen}},
                                 {"role", 0},
                                 {"status", player.status},
                                 {"bet", player.stake},
                                 {"play_count", house_.playCounts[player.uid]},
                                 {"huanpais", player.swapsLeft},
                                 {"jinbis", player.banRounds},
                                 {"fanbei4s", player.multiplier == 4 ? 4 : 1},
                                 {"fanbei8s", player.multiplier == 8 ? 8 : 1}});
    context_.accounts.writeProfile(player.uid, record);
    context_.accounts.writeWallet(player.uid, record);
    return record;
}

void Table::sendSnapshot(int uid) const {
    // sitDown calls this for bots as well, and they end here.
    if (!service_.isOnline(uid)) return;
    const int own = seatOf(uid).value();
    Json::Value snapshot = progress(kSnapshot);
    snapshot["seatid"] = own;
    snapshot["state"] = int{phase_ == Phase::Playing};
    // Nobody is shown as acting during the pause between two moves.
    snapshot["cur_seat"] = awaitingMove_ ? turn_ : -1;
    snapshot["min_round"] = kMinRound;
    snapshot["max_round"] = kMaxRound;
    for (const int seat : seatsWhere(isTaken)) {
        Json::Value& record = snapshot["players"].append(seatRecord(seat));
        if (seat == own && seats_[seat].seen) record["holes"] = arrayOf(seats_[seat].cards);
    }
    sendTo(own, snapshot);
    // A snapshot alone never enables the all-in button.
    if (isToAct(own)) sendTo(own, turnMessage(false));
}

void Table::receive(int uid, int command, JsonView message) {
    keep();
    // A move that is undone has left the player without buttons, which the turn gives back.
    context_.undo.keep(&retell_, [this, uid] {
        return [this, uid] {
            retell_.after(kRetryAfter, [this, uid] {
                // The seat is looked up again, as the player may have left or moved in the
                // meantime.
                const std::optional<int> seat = seatOf(uid);
                if (seat && isToAct(*seat)) sendTo(*seat, turnMessage(false));
            });
        };
    });
    const int seat = seatOf(uid).value();
    const int action = message["action"].asInt();
    const auto refuse = [&](Command refusal) {
        sendTo(seat, object({{"cmd", refusal}, {"action", action}}));
    };
    const int target = message["target_seatid"].asInt();
    switch (command) {
    case kLogout: return leave(uid);
    case kTableInfo: return sendSnapshot(uid);
    case kPlayerInfo: return announcePlayer(seat);
    case kReady:
        if (phase_ == Phase::Playing || seats_[seat].ready) return refuse(kReadyRefused);
        if (phase_ == Phase::Waiting) setReady(seat);  // during a settlement the next hand asks again
        return;
    case kBet:
        // The numbers are taken from the client as they are; play refuses an action, amount or
        // target that does not fit.
        if (play(seat, {static_cast<Action>(action), message["raise_bet"].asInt(), target})) return;
        refuse(kBetRefused);
        if (isToAct(seat)) sendTo(seat, turnMessage(false));  // gives the player the buttons back
        return;
    case kProp:
        if (!playProp(seat, static_cast<Prop>(action), message)) refuse(kPropRefused);
        return;
    case kGift:
        if (!giveGift(seat, target, message["giftid"].asInt())) refuse(kGiftRefused);
        return;
    default: return talk(seat, command, message);
    }
}

}  // namespace standin::table
