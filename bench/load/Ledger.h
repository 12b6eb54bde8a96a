/// What each client of the load was told, and how it is held against what the server's folder keeps after
/// each kill: red packets and chat lines, and every client's gold to the unit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/base/Json.h"

namespace load {

constexpr std::int64_t kGold = 5'000'000;

enum class Role { RedPacketsAndChat, Table, Banker };

/// What one client heard from one run of the server, and what it still waited for when that run ended. Its
/// gold is counted as what the folder holds in its wallet and in its stakes, which the next start gives back.
struct RunTold {
    /// The sum of the changes of its gold that it was told of: shares grabbed, and lost to grabbers of its
    /// own packets; table hands won and lost; banker rounds.
    std::int64_t change = 0;
    /// The gold that a table or banker settlement told, and `change` at that moment.
    std::vector<std::pair<std::int64_t, std::int64_t>> wallets;

    /// Packets it asked for a share of, with no answer yet.
    std::set<int> grabsAwaited;
    /// The table hand it is dealt into: its own stake and the pot, as last told.
    std::optional<std::pair<std::int64_t, std::int64_t>> hand;
    int seat = -1;
    /// The banker round: the chips on each area that were taken, and the areas of the bets not answered yet.
    std::vector<int> chips;
    std::vector<int> betsAwaited;
};

/// What one client was told over the whole load.
struct Told {
    /// (packet, grabber) to the share, heard by this client
    std::map<std::pair<int, int>, int> grabs;
    std::map<int, int> totals;   ///< of the packets
    std::map<int, int> senders;  ///< of the packets
    std::vector<std::string> confirmed, delivered;
    std::map<int, RunTold> runs;  ///< from 1, the first run under load
};

struct Player {
    int uid = 0, friendUid = 0;
    std::string skey;
    Role role = Role::RedPacketsAndChat;
    Told told;
};

/// Takes in one message of a run, on the service it came from.
void hear(Player& player, int run, const std::string& service, const Json::Value& message);
/// A request that waits for its answer.
void askedForShare(Player& player, int run, int packet);
void placedBet(Player& player, int run, int area);

/// What the folder holds once a run has been killed.
struct RunEnd {
    std::int64_t lastId = 0;             ///< of the red packets
    std::map<int, int> left;             ///< of each packet that is not empty yet
    std::map<int, std::int64_t> gold;    ///< of each account, in its wallet and its stakes
    std::map<int, std::int64_t> staked;  ///< of each account that has gold in play
};

RunEnd endOfRun(const std::filesystem::path& data);

/// Prints what does not hold, and what a kill kept from being told, and returns the number of faults. `runs`
/// begins with the end of the run before the load, after which every player had kGold; `restarted` is the
/// folder once a server has started on it after the last kill, and given back what was in play.
int check(const std::vector<Player>& players, const std::vector<RunEnd>& runs, const RunEnd& restarted,
          const std::filesystem::path& data);

}  // namespace load
