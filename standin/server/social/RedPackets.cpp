/*
 * Runs red packets: a sender puts up gold in a number of shares, and players and bots within reach
 * each grab one of random size until the packet expires. The gold not yet grabbed lies as a stake
 * in the sender's wallet, and giveShare() takes each share out of it. Packets, their expiry timers
 * and the pauses between sends live in memory, and only the last id is stored. Whatever changes
 * packets calls keep() first, so that memory can be put back together with the rest of an undone
 * step.
 */
#include "server/social/RedPackets.h"

namespace standin {
namespace {

enum Command {
    kSend = 1005,
    kGrab = 1006,
    kReport = 1007,
    kSent = 4006,
    kNotSent = 4007,
    kGrabbed = 4008,
    kNotGrabbed = 4009,
    kList = 4010,
};

// The refusals are sent to the client as numbers, so their order matters: those for sending count
// from 0, those for grabbing from 1.
enum SendRefusal { kNoGold, kTooSmall, kTooLarge, kTooManyShares, kWrongPlace, kTooOften, kTooFewShares };
enum GrabRefusal { kAlreadyGrabbed = 1, kOutOfReach = 2, kExpired = 3, kAllTaken = 4 };
enum Status { kOpen, kGrabbedByPlayer, kClosed };
enum Position { kEverywhere = 0, kCardRoom = 1, kCardTable = 7, kFirstBankerRoom = 16, kLastBankerRoom = 18 };

constexpr auto kPauseBetweenSends = 5s;
/// Until an expiry that was undone comes again.
constexpr Duration kRetryAfter = 1s;
constexpr auto kBotTurn = 20s;
// At one turn in 20 seconds this makes a bot's packet about every 167 seconds on average while
// someone is online, or fewer when the chosen bot is busy.
constexpr double kBotSendChance = 0.12;
constexpr std::size_t kLongestGreeting = 100;
constexpr unsigned kMostListed = 10;

/// The games of the positions kFirstBankerRoom to kLastBankerRoom.
constexpr Game kBankerRooms[] = {Game::TenThousand, Game::DragonTiger, Game::FishPrawnCrab};

constexpr const char* kBotGreetings[] = {"恭喜发财，大吉大利！", "赢了一把，见者有份！", "祝大家好运连连！"};

// Looks up without inserting. The 0 for a missing key means kEverywhere as a position and no table
// as a table.
int valueAt(const std::map<int, int>& values, int key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

}  // namespace

// The last id is kept, so no id comes twice however many packets a second went before a restart. A folder
// without one starts from the time, since clients may still show the packets of a run before.
RedPackets::RedPackets(Context& context) : context_(context), service_(context.service("hongbao")) {
    context.db.script("CREATE TABLE IF NOT EXISTS red_packet_ids (last INTEGER)");
    if (context.db.number("SELECT COUNT(*) FROM red_packet_ids") == 0) {
        // The remainder keeps the id well inside an int: 1,700,000,123 seconds give 700,000,123,
        // which leaves over a billion ids to count up.
        context.db.execute("INSERT INTO red_packet_ids VALUES (?)", context.clock.now() % 1'000'000'000);
    }
    service_.onEarlyMessage = [this](Peer& peer, int cmd, JsonView message) {
        // Before login there is no uid to file the position under, so it is held by the peer's
        // address until onLogin moves it to positions_.
        if (cmd == kReport) earlyPositions_[&peer] = message["pos"].asInt();
    };
    service_.onLogin = [this](Peer& peer) {
        if (const auto early = earlyPositions_.extract(&peer)) positions_[peer.uid()] = early.mapped();
        peer.send(listFor(peer.uid()));
    };
    service_.onMessage = [this](Peer& peer, int cmd, JsonView message) {
        // Must come before send() and grab(), which change the packets.
        keep();
        if (cmd == kSend) return send(peer, message);
        if (cmd == kGrab) return grab(peer, message["redpacket_id"].asInt());
        if (cmd != kReport) return;
        positions_[peer.uid()] = message["pos"].asInt();
        peer.send(listFor(peer.uid()));
    };
    service_.onClose = [this](int uid) { positions_.erase(uid); };
    // Also needed because a later peer may be created at the same address and would inherit the
    // position.
    service_.onHangUp = [this](const Peer& peer) { earlyPositions_.erase(&peer); };
    context.events.on<SeatChanged>([this](const SeatChanged& seat) { tables_[seat.uid] = seat.table; });
    context.clock.every(kBotTurn, [this] { letBotsPlay(); });
}

void RedPackets::keep() {
    // The outer function takes the copies, the one it returns puts them back. Timers are not
    // copied but matched to the restored packets. If the opening of packet 8 is undone, its timer
    // is dropped; if the expiry of packet 7 is undone, 7 is back without a timer and gets a new
    // one, which fires after kRetryAfter.
    context_.undo.keep(this, [this] {
        return [this, packets = packets_, nextSend = nextSend_] {
            packets_ = packets;
            nextSend_ = nextSend;
            std::erase_if(expiries_, [this](const auto& expiry) { return !packets_.contains(expiry.first); });
            for (const auto& entry : packets_) {
                if (!expiries_.contains(entry.first)) expireAfter(entry.first, kRetryAfter);
            }
        };
    });
}

void RedPackets::expireAfter(int id, Duration delay) {
    // An id that already has a timer keeps it. The timer is given keep() as well, since an expiry
    // changes the packets outside any message.
    expiries_.try_emplace(id, context_.clock, [this] { keep(); }).first->second.after(delay, [this, id] {
        expire(id);
    });
}

int RedPackets::positionOf(int uid) const {
    return valueAt(positions_, uid);
}

int RedPackets::tableOf(int uid) const {
    return valueAt(tables_, uid);
}

bool RedPackets::isInBankerRoom(int uid, int pos) const {
    bool inside = false;
    // Whoever knows the game's room answers by setting `inside`; without an answer the player
    // counts as absent. `pos` must be 16 to 18, as it becomes an index: 17 gives kBankerRooms[1],
    // DragonTiger.
    context_.events.publish(PresenceAsked{uid, kBankerRooms[pos - kFirstBankerRoom], inside});
    return inside;
}

bool RedPackets::reaches(const Packet& packet, int uid) const {
    switch (packet.pos) {
    case kEverywhere: return true;
    case kCardRoom: return tableOf(uid) != 0;
    // Without the test for 0, a packet sent from no table would reach everyone who sits at none.
    case kCardTable: return tableOf(uid) != 0 && tableOf(uid) == packet.table;
    default:
        // The range check comes first because isInBankerRoom() indexes with the position. The
        // position is only what the client reported, so presence in the room is asked for as well.
        return packet.pos >= kFirstBankerRoom && packet.pos <= kLastBankerRoom &&
               packet.pos == positionOf(uid) && isInBankerRoom(uid, packet.pos);
    }
}

void RedPackets::tellScope(const Packet& packet, const Json::Value& message) const {
    std::vector<int> reached = service_.online();
    std::erase_if(reached, [&](int uid) { return !reaches(packet, uid); });
    service_.send(reached, message);
}

void RedPackets::send(Peer& peer, JsonView request) {
    const int uid = peer.uid();
    const std::string greeting = request["message"].asText();
    // A greeting that is too long is replaced, not refused. The table is fixed here, so the packet
    // stays at that table when its sender moves on.
    const Packet packet{.sender = uid,
                        .total = request["value"].asInt(),
                        .shares = request["nums"].asInt(),
                        .greeting = greeting.size() <= kLongestGreeting ? greeting : kBotGreetings[0],
                        .pos = request["pos"].asInt(),
                        .table = tableOf(uid)};
    const std::optional<int> refusal = refusalOf(packet);
    // open() can still fail at the stake when refusalOf() found nothing, and that is reported as
    // kNoGold. The pause starts only after a packet has really been opened.
    if (refusal || !open(packet)) {
        return peer.send(object({{"cmd", kNotSent}, {"reason", refusal.value_or(kNoGold)}}));
    }
    nextSend_[uid] = context_.clock.elapsed() + kPauseBetweenSends;
}

std::optional<int> RedPackets::refusalOf(const Packet& packet) const {
    const auto limit = [this](const char* key) { return context_.setting(key).asInt(); };
    // The lower bounds hold whatever the settings say: at least one share, and below at least one
    // coin for each share. giveShare() divides by the shares left and relies on both.
    if (packet.shares < std::max(limit("hongbao_num_min"), 1)) return kTooFewShares;
    if (packet.shares > limit("hongbao_num")) return kTooManyShares;
    if (packet.total < std::max(limit("hongbao_min"), packet.shares)) return kTooSmall;
    if (packet.total > limit("hongbao_max")) return kTooLarge;
    // More than `hongbao_base` must remain: with a base of 1,000 and 6,000 gold, 4,999 can be sent
    // but 5,000 cannot.
    if (context_.wallets.gold(packet.sender) - packet.total <= limit("hongbao_base")) return kNoGold;
    if (!reaches(packet, packet.sender)) return kWrongPlace;
    const auto next = nextSend_.find(packet.sender);
    if (next != nextSend_.end() && context_.clock.elapsed() < next->second) return kTooOften;
    return std::nullopt;
}

int RedPackets::newId() {
    // Counted up before use, so a packet whose stake then fails leaves a gap in the ids and none
    // is given twice.
    context_.db.execute("UPDATE red_packet_ids SET last = last + 1");
    return static_cast<int>(context_.db.number("SELECT last FROM red_packet_ids"));
}

bool RedPackets::open(Packet packet) {
    const int id = packet.id = newId();
    if (!context_.wallets.stake(packet.sender, packet.pot(), packet.total)) return false;
    // The message is built and sent before the packet is moved into packets_, after which `packet`
    // no longer holds its contents.
    Json::Value message = describe(packet);
    message["cmd"] = kSent;
    message["tid"] = 0;
    message["time"] = context_.clock.now();
    tellScope(packet, message);
    packets_.emplace(id, std::move(packet));
    expireAfter(id, kLifetime);
    return true;
}

void RedPackets::grab(Peer& peer, int id) {
    const auto found = packets_.find(id);
    // Covers ids that never existed as well as expired ones. A packet without shares left stays in
    // packets_ until it expires, so it is answered with kAllTaken instead.
    if (found == packets_.end()) {
        return peer.send(object({{"cmd", kNotGrabbed}, {"reason", kExpired}, {"redpacket_id", id}}));
    }
    Packet& packet = found->second;
    const bool again = packet.isGrabbedBy(peer.uid()), inReach = reaches(packet, peer.uid());
    if (!again && inReach && packet.sharesLeft() > 0) return giveShare(packet, peer.uid());
    // Someone out of reach learns only the reason; the others also get the packet with its grabs
    // so far.
    Json::Value refusal = inReach ? describe(packet) : object();
    refusal["cmd"] = kNotGrabbed;
    refusal["reason"] = !inReach ? kOutOfReach : again ? kAlreadyGrabbed : kAllTaken;
    peer.send(refusal);
}

void RedPackets::giveShare(Packet& packet, int uid) {
    Wallets& wallets = context_.wallets;
    const int left = wallets.staked(packet.sender, packet.pot()), shares = packet.sharesLeft();
    // Up to twice the mean, which leaves at least one coin for each later share.
    const int most = static_cast<int>(std::int64_t{left} * 2 / shares - 1);
    const int share = shares == 1 ? left : context_.random.between(1, most);
    // The stake is settled and what is left is staked again under the same pot, where the next
    // grab finds it. For the last share nothing is left over.
    const int rest = wallets.settle(packet.sender, packet.pot(), left - share);
    if (rest > 0 && !wallets.stake(packet.sender, packet.pot(), rest)) {
        throw std::logic_error("the rest of a red packet cannot be staked again");
    }
    wallets.award(uid, Item::Gold, share);
    // Recorded before describe(), so that the message already lists this grab.
    packet.grabs.push_back({uid, share, context_.clock.now()});

    Json::Value message = describe(packet);
    // The sender's details are repeated under `fuid`, `fname` and `fsex`, beside the grabber in
    // `tuid`.
    for (const std::string key : {"uid", "name", "sex"}) message["f" + key] = Json::Value(message[key]);
    message["cmd"] = kGrabbed;
    message["tuid"] = uid;
    message["value"] = share;
    tellScope(packet, message);
}

void RedPackets::expire(int id) {
    const Packet& packet = packets_.at(id);
    // The refund needs the packet, which the next line destroys, so this order must stay.
    context_.wallets.refund(packet.sender, packet.pot());
    packets_.erase(id);
    expiries_.erase(id);
}

void RedPackets::letBotsPlay() {
    if (service_.online().empty()) return;
    keep();
    Random& random = context_.random;
    for (auto& [id, packet] : packets_) {
        // Of a bot's packet the last share is left to the players.
        if (packet.sharesLeft() <= (Bots::isBot(packet.sender) ? 1 : 0)) continue;
        const int bot = context_.bots.any();
        if (!packet.isGrabbedBy(bot) && !context_.bots.isBusy(bot)) giveShare(packet, bot);
    }
    if (!random.chance(kBotSendChance)) return;
    const int bot = context_.bots.any();
    if (context_.bots.isBusy(bot)) return;
    // Bots skip refusalOf() and the pause. Even the smallest amount, 10,000 in at most 10 shares,
    // leaves far more than a coin for each.
    open(
        {bot, random.between(1, 5) * 10'000, random.between(5, 10), random.pick(kBotGreetings), kEverywhere});
}

Json::Value RedPackets::describe(const Packet& packet) const {
    Json::Value grabs(Json::arrayValue);
    for (const Grab& grab : packet.grabs) {
        const Account grabber = context_.accounts.get(grab.uid);
        grabs.append(object({{"uid", grab.uid},
                             {"name", grabber.name},
                             {"sex", grabber.sex},
                             {"value", grab.gold},
                             {"time", grab.time}}));
    }
    const Account sender = context_.accounts.get(packet.sender);
    return object({{"redpacket_id", packet.id},
                   {"uid", sender.uid},
                   {"name", sender.name},
                   {"sex", sender.sex},
                   {"total_value", packet.total},
                   {"nums", packet.shares},
                   {"message", packet.greeting},
                   {"pos", packet.pos},
                   {"receive_message", grabs}});
}

Json::Value RedPackets::listFor(int uid) const {
    Json::Value list(Json::arrayValue);
    // Walks from the highest id down to find the newest packets within reach; those out of reach
    // take up no place. Inserting at the front turns the order round, so the client gets the
    // oldest of them first.
    for (auto entry = packets_.rbegin(); entry != packets_.rend() && list.size() < kMostListed; ++entry) {
        const Packet& packet = entry->second;
        if (!reaches(packet, uid)) continue;
        Json::Value described = describe(packet);
        // The status is that of this player: a share of their own counts before the question
        // whether others are left.
        described["status"] = packet.isGrabbedBy(uid)   ? kGrabbedByPlayer
                              : packet.sharesLeft() > 0 ? kOpen
                                                        : kClosed;
        list.insert(0, described);
    }
    return object({{"cmd", kList}, {"packets", list}});
}

}  // namespace standin
