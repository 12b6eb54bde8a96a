/*
 * Checks that a server killed again and again kept all the gold, red packet shares and chat lines
 * its clients were told of. During a run, hear() files each message under that run, while
 * askedForShare() and placedBet() note requests whose answer may never come. endOfRun() reads the
 * database after a kill, and check() compares both accounts, packets first, since the gold check
 * needs what each one paid. A difference passes only if something the kill could have kept from
 * the client explains it; others are printed and counted.
 */
#include "load/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "server/banker/Rules.h"
#include "server/base/Database.h"

namespace load {
namespace {

using namespace standin;

// Gives 0 for a missing key and, unlike `[]`, adds nothing to the map.
std::int64_t valueAt(const std::map<int, std::int64_t>& values, int key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

/// Of what the winner of a table hand gains.
constexpr int kRakePercent = 5;

// The sender is charged grab by grab and not when it sends, because endOfRun() counts gold still
// in a packet as its owner's. A sender who grabs 30 from its own packet gets +30 and -30, which is
// 0.
void hearRedPacket(Player& player, RunTold& now, int cmd, const Json::Value& message) {
    Told& told = player.told;
    const int id = message["redpacket_id"].asInt();
    if (cmd == 4006 || cmd == 4008) {
        told.totals[id] = message["total_value"].asInt();
        told.senders[id] = message["uid"].asInt();
    }
    if (cmd == 4009) now.grabsAwaited.erase(id);
    if (cmd != 4008) return;
    const int grabber = message["tuid"].asInt(), share = message["value"].asInt();
    // Keyed by packet and grabber, so hearing of the same grab twice does not count it twice.
    told.grabs[{id, grabber}] = share;
    if (grabber == player.uid) {
        now.change += share;
        now.grabsAwaited.erase(id);
    }
    if (message["uid"].asInt() == player.uid) now.change -= share;
}

// Follows the hand so that handEndings() knows what was at stake if a kill cuts it off. `hand`
// holds the client's own stake and then the pot. The seat from 4006 must be known first, since
// 4009 opens a hand only for a client whose seat is in its list.
void hearTable(const Player& player, RunTold& now, int cmd, const Json::Value& message) {
    if (cmd == 4006) now.seat = message["seatid"].asInt();
    if (cmd == 4009) {
        for (const Json::Value& seat : message["seatids"]) {
            if (seat.asInt() == now.seat)
                now.hand = {message["cur_bet"].asInt(), message["total_bet"].asInt()};
        }
    }
    if (cmd == 4011 && now.hand) {
        // Anyone's bet changes the pot, but only a bet from the client's own seat changes its
        // stake.
        now.hand->second = message["total_bet"].asInt();
        if (message["seatid"].asInt() == now.seat) now.hand->first = message["bet"].asInt();
    }
    if (cmd != 4014) return;
    for (const Json::Value& row : message["players"]) {
        if (row["uid"].asInt() != player.uid) continue;
        now.change += row["win"].asInt() == 1 ? message["win_bet"].asInt64() : -row["bet"].asInt64();
        // Keeps the wallet the client was told of beside the sum of changes up to then, so that
        // checkGold() can test every such message and not just the end of the run.
        now.wallets.emplace_back(row["money"].asInt64(), now.change);
    }
    now.hand.reset();
}

void hearBanker(RunTold& now, int cmd, const Json::Value& message) {
    // Either answer settles the oldest waiting bet, so this relies on bets being answered in the
    // order they were placed.
    if ((cmd == 4004 || cmd == 4005) && !now.betsAwaited.empty())
        now.betsAwaited.erase(now.betsAwaited.begin());
    if (cmd == 4004) {
        // The message carries all the client's counts, so they replace the old ones and are not
        // added to them.
        now.chips.clear();
        for (const Json::Value& count : message["my_counts"]) now.chips.push_back(count.asInt());
    }
    if (cmd != 4008) return;
    const std::int64_t won = message["player_win"].asInt64(), staked = message["player_ori"].asInt64();
    const int outcome = message["win"].asInt();
    // For a win `player_win` includes the stake: 190 on a stake of 100 is +90. For a loss it is
    // the amount lost, so 100 is -100. Any other outcome changes nothing.
    now.change += outcome == 1 ? won - staked : outcome == 2 ? -won : 0;
    now.wallets.emplace_back(message["money"].asInt64(), now.change);
    now.chips.clear();
}

/// The red packets that anyone was told of, as the folder left them.
struct Packet {
    int run = 0;  ///< in which it was sent
    int sender = 0;
    std::int64_t paid = 0;
    std::int64_t told = 0;  ///< to anyone
    // A packet that paid 80 with grabs of 50 told leaves 30. Below 0, someone was told of a share
    // that was not paid.
    std::int64_t untold() const { return paid - told; }
};

// Refers to the caller's vectors, which must outlive it. `runs[0]` stands for the time before the
// first run. A fault is printed and counted but does not stop the check, so one pass shows them
// all.
struct Ledger {
    const std::vector<Player>& players;
    const std::vector<RunEnd>& runs;
    int faults = 0;

    template <class... Args>
    void fault(fmt::format_string<Args...> format, Args&&... args) {
        ++faults;
        fmt::print("{}\n", fmt::format(format, std::forward<Args>(args)...));
    }
    // Everyone starts from `kGold`, so run 0 needs no wallet. In later runs a client without a
    // stored wallet has 0.
    std::int64_t goldAt(std::size_t run, int uid) const {
        if (run == 0) return kGold;
        const auto found = runs[run].gold.find(uid);
        return found == runs[run].gold.end() ? 0 : found->second;
    }
};

/// Each red packet that anyone was told of paid out what its grabbers were told, or more, when a kill just
/// after a grab took the news along with the connections; never less.
std::map<int, Packet> checkPackets(Ledger& ledger) {
    std::map<int, int> totals, senders;
    std::map<std::pair<int, int>, int> grabs;
    for (const Player& player : ledger.players) {
        // A packet or grab that several clients heard of is entered once, since insert keeps the
        // entry already there.
        totals.insert(player.told.totals.begin(), player.told.totals.end());
        senders.insert(player.told.senders.begin(), player.told.senders.end());
        grabs.insert(player.told.grabs.begin(), player.told.grabs.end());
    }
    std::map<int, Packet> packets;
    for (const auto& [id, total] : totals) {
        const int packet = id;
        // Ids grow from run to run, so the first run whose last id reaches the packet's is the one
        // that sent it. With last ids 10, 25 and 40, packet 30 belongs to run 2. Packet 7 would be
        // older than the first run and packet 41 was never given out; both are faults.
        const auto run =
            std::ranges::find_if(ledger.runs, [packet](const RunEnd& end) { return packet <= end.lastId; });
        if (run == ledger.runs.begin() || run == ledger.runs.end()) {
            ledger.fault("packet {} was told, and the server never gave its id", id);
            continue;
        }
        const auto left = run->left.find(id);
        // What was not left in the packet counts as paid: a total of 100 with 20 left paid 80, and
        // no entry means that all of it was.
        packets[id] = {.run = static_cast<int>(run - ledger.runs.begin()),
                       .sender = senders[id],
                       .paid = total - (left == run->left.end() ? 0 : left->second)};
    }
    for (const auto& [key, share] : grabs) {
        // Packets that were faulted above have no entry, and `[]` would make an empty one here.
        if (packets.contains(key.first)) packets[key.first].told += share;
    }
    for (const auto& [id, packet] : packets) {
        if (packet.untold() < 0)
            ledger.fault("packet {}: its grabbers were told {} and it paid {}", id, packet.told, packet.paid);
    }
    return packets;
}

// Lines confirmed to their sender and lines delivered from the friend are both looked up under the
// client that was told, so each must be stored in that client's own copy of the chat. The count
// returned includes the missing ones.
int checkChat(Ledger& ledger, Database& db) {
    int lines = 0;
    for (const Player& player : ledger.players) {
        for (const std::vector<std::string>* told : {&player.told.confirmed, &player.told.delivered}) {
            for (const std::string& line : *told) {
                ++lines;
                if (db.number("SELECT COUNT(*) FROM chat_lines WHERE owner = ? AND other = ? AND text = ?",
                              player.uid, player.friendUid, line) == 0)
                    ledger.fault("line {} was told to {} and not stored", line, player.uid);
            }
        }
    }
    return lines;
}

/// What a kill may have kept from being told, counted as it is allowed.
struct Untold {
    int hands = 0, rounds = 0, senders = 0, grabbers = 0;
    std::int64_t grabbed = 0;  ///< of packets whose news reached no one
};

/// The changes of the gold that a settlement of the hand a table player was dealt into can make: none, when
/// the kill came first, since its stake comes back; the stake lost, or the pot won.
std::vector<std::int64_t> handEndings(const RunTold& run) {
    if (!run.hand) return {0};
    const auto [stake, pot] = *run.hand;
    // With a stake of 100 in a pot of 300 the endings are 0, -100 and 200 * 95 / 100 = 190. The
    // rake comes off the gain, not off the whole pot.
    return {0, -stake, (pot - stake) * (100 - kRakePercent) / 100};
}

/// Those of a banker round with the chips that were taken, and any of the bets still unanswered.
std::vector<std::int64_t> roundEndings(const RunTold& run) {
    // Zero is always allowed, for a round that was not settled before the kill.
    std::vector<std::int64_t> endings{0};
    if (run.chips.empty() && run.betsAwaited.empty()) return endings;
    std::vector<banker::Draw> draws;
    // A first card one below, level with and one above the second gives each of the three ways a
    // round can end.
    for (const int lead : {-1, 0, 1})
        draws.push_back(banker::dragonTigerDraw(makeCard(0, 7 + lead), makeCard(1, 7)));
    const std::size_t unanswered = run.betsAwaited.size();
    // Each unanswered bet may or may not have been taken, so every combination is tried, one bit
    // for each bet. Two such bets make 4 combinations with 3 draws each. The work doubles with
    // every further bet, so few may be left waiting.
    for (unsigned subset = 0; subset < (1U << unanswered); ++subset) {
        banker::Counts chips = run.chips;
        // The counts are empty if no bet was answered, and at() below would throw without the
        // three areas.
        chips.resize(3);
        for (std::size_t i = 0; i < unanswered; ++i) {
            if (subset & (1U << i)) chips.at(run.betsAwaited[i]) += 1;
        }
        if (std::accumulate(chips.begin(), chips.end(), 0) == 0) continue;
        for (const banker::Draw& draw : draws) endings.push_back(banker::gainOf(chips, draw));
    }
    return endings;
}

/// Every client's gold, after each kill, is what it had after the one before, plus what it was told of, plus
/// only what the rules allow a kill to have kept from it.
int checkGold(Ledger& ledger, const std::map<int, Packet>& packets, Untold& untold) {
    std::map<std::pair<int, int>, int> grabs;
    for (const Player& player : ledger.players)
        grabs.insert(player.told.grabs.begin(), player.told.grabs.end());
    std::int64_t cutOff = 0, reachedNoOne = 0;
    for (const auto& [id, packet] : packets) reachedNoOne += packet.untold();

    int held = 0;
    for (const Player& player : ledger.players) {
        for (std::size_t run = 1; run < ledger.runs.size(); ++run) {
            const auto found = player.told.runs.find(static_cast<int>(run));
            // A client that heard nothing in a run gets an empty record, which allows no change
            // for a table or banker player.
            const RunTold told = found == player.told.runs.end() ? RunTold() : found->second;
            const std::int64_t before = ledger.goldAt(run - 1, player.uid),
                               after = ledger.goldAt(run, player.uid);
            for (const auto& [wallet, change] : told.wallets) {
                if (wallet != before + change)
                    ledger.fault("{} in run {} was told of {} gold where its changes make {}", player.uid,
                                 run, wallet, before + change);
            }
            // The gold that moved without the client hearing of it: from 1000 to 1090 with +50
            // told, 40 was missed.
            const std::int64_t missed = after - before - told.change;
            ++held;
            if (player.role != Role::RedPacketsAndChat) {
                const std::vector<std::int64_t> allowed =
                    player.role == Role::Table ? handEndings(told) : roundEndings(told);
                // These players must match one of the listed endings exactly; a sum that merely
                // lies between two of them is a fault.
                if (std::ranges::count(allowed, missed) == 0) {
                    ledger.fault(
                        "{} in run {}: {} gold more than told, which no settlement it waited for makes",
                        player.uid, run, missed);
                } else if (missed != 0) {
                    ++(player.role == Role::Table ? untold.hands : untold.rounds);
                }
                continue;
            }
            // Of its own packets, the grabs it was not told of; of others', the shares it was not told of but
            // others were, and beyond those only what the packets it still waited for paid to no one's
            // knowledge.
            std::int64_t lostToGrabbers = 0, grabbedKnown = 0, awaitedUntold = 0;
            for (const auto& [id, packet] : packets) {
                if (packet.run != static_cast<int>(run)) continue;
                if (packet.sender == player.uid) {
                    // What its grabbers took, less the grabs it heard of: 80 paid and 50 heard
                    // leaves 30 that it lost without being told.
                    lostToGrabbers += packet.paid;
                    const auto& heard = player.told.grabs;
                    // The map is sorted by packet and then grabber, so the smallest possible
                    // grabber leads to the packet's first entry, and the walk ends where the id
                    // changes.
                    for (auto grab = heard.lower_bound({id, std::numeric_limits<int>::min()});
                         grab != heard.end() && grab->first.first == id; ++grab)
                        lostToGrabbers -= grab->second;
                }
                // A share that another client heard of but the grabber did not. The amount is
                // known, so it must be found in full.
                const auto grab = grabs.find({id, player.uid});
                if (grab != grabs.end() && !player.told.grabs.contains(grab->first))
                    grabbedKnown += grab->second;
                if (told.grabsAwaited.contains(id)) awaitedUntold += packet.untold();
            }
            // What the known grabs leave unexplained. If 30 was lost to grabbers, a share of 20 is
            // known and -5 was missed, then -5 + 30 - 20 = 5, which passes only if packets the
            // client still waited for have at least 5 untold.
            const std::int64_t beyond = missed + lostToGrabbers - grabbedKnown;
            if (beyond < 0 || beyond > awaitedUntold) {
                ledger.fault("{} in run {}: {} gold more than told, {} of it beyond what it may have missed",
                             player.uid, run, missed, beyond);
                continue;
            }
            untold.senders += lostToGrabbers != 0;
            untold.grabbers += grabbedKnown != 0 || beyond != 0;
            cutOff += beyond;
        }
    }
    // The limit for each client is not enough, since several may wait for the same packet. If 10
    // of it is untold, two clients could each pass with 10; together their 20 is more than was
    // paid.
    if (cutOff > reachedNoOne)
        ledger.fault("the grabbers have {} gold that no one was told of, and the packets paid {}", cutOff,
                     reachedNoOne);
    untold.grabbed = reachedNoOne;
    return held;
}

}  // namespace

// The service is looked at before the command because the numbers are used again: 4008 is a grab
// for one service and the end of a round for another. The first message of a run creates its
// record.
void hear(Player& player, int run, const std::string& service, const Json::Value& message) {
    const int cmd = message["cmd"].asInt();
    RunTold& now = player.told.runs[run];
    if (service == "hongbao") return hearRedPacket(player, now, cmd, message);
    if (service == "table0") return hearTable(player, now, cmd, message);
    if (service == "longhudou") return hearBanker(now, cmd, message);
    if (service != "chat") return;
    if (cmd == 4003) player.told.confirmed.push_back(message["msg"].asString());
    if (cmd == 4005) player.told.delivered.push_back(message["msg"].asString());
}

// The note stays until a grab or a 4009 for this packet clears it. One still there at the kill
// lets checkGold() accept gold from the packet that nobody was told of.
void askedForShare(Player& player, int run, int packet) {
    player.told.runs[run].grabsAwaited.insert(packet);
}

// Kept as a list in the order placed, since hearBanker() clears the oldest first and two bets on
// one area both count.
void placedBet(Player& player, int run, int area) {
    player.told.runs[run].betsAwaited.push_back(area);
}

// Belongs between the kill and the next start, after which check() expects the stakes to be back
// in the wallets.
RunEnd endOfRun(const std::filesystem::path& data) {
    Database db(data / "store/server.db", false);
    RunEnd end;
    try {
        end.lastId = db.number("SELECT last FROM red_packet_ids");
    } catch (const std::runtime_error&) {  // a server that does not keep its ids
        end.lastId = std::numeric_limits<int>::max();
    }
    // `redpacket/` has 10 characters, so `redpacket/42` gives packet 42.
    for (const Row& row : db.query("SELECT pot, gold FROM stakes WHERE pot LIKE 'redpacket/%'"))
        end.left[std::stoi(row[0].asText().substr(10))] = row[1].asInt();
    for (const Row& row : db.query("SELECT uid, SUM(gold) FROM stakes GROUP BY uid"))
        end.staked[row[0].asInt()] = row[1].asInt64();
    for (const Row& row : db.query("SELECT uid, money FROM wallets")) {
        const int uid = row[0].asInt();
        // Gold in play still counts as its owner's, so a stake that was placed but not settled
        // does not look like a loss.
        end.gold[uid] = row[1].asInt64() + (end.staked.contains(uid) ? end.staked[uid] : 0);
    }
    return end;
}

// `runs` must hold at least the entry for the time before the first run. Returns the number of
// faults, 0 if both accounts agree.
int check(const std::vector<Player>& players, const std::vector<RunEnd>& runs, const RunEnd& restarted,
          const std::filesystem::path& data) {
    Ledger ledger{players, runs};
    for (const Player& player : players) {
        const std::int64_t last = ledger.goldAt(runs.size() - 1, player.uid),
                           inPlay = valueAt(restarted.staked, player.uid);
        // A client with 900 in its wallet and 100 in play after the last kill must have 1000 in
        // its wallet and nothing in play after the restart.
        if (inPlay != 0 || valueAt(restarted.gold, player.uid) != last)
            ledger.fault(
                "{} had {} gold after the last kill, and after the next start {} in its wallet and {} in "
                "play",
                player.uid, last, valueAt(restarted.gold, player.uid) - inPlay, inPlay);
    }
    Database db(data / "store/server.db", false);
    const std::map<int, Packet> packets = checkPackets(ledger);
    const int lines = checkChat(ledger, db);
    Untold untold;
    const int held = checkGold(ledger, packets, untold);
    fmt::print(
        "ledgers: {} packets told, {} chat lines told, {} wallets held after a kill; {} faults.\n"
        "kept from being told by a kill, as the rules allow: {} table hands and {} banker rounds settled, "
        "the grabs "
        "of {} senders' packets and the shares of {} grabbers, {} gold of packets told to no one\n",
        packets.size(), lines, held, ledger.faults, untold.hands, untold.rounds, untold.senders,
        untold.grabbers, untold.grabbed);
    return ledger.faults;
}

}  // namespace load
