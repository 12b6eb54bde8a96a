/// Two hundred players who log in at the same moment, on a server that hashes passwords as it does for real,
/// each trying again a second after a refusal. Every one of them gets in, and every wallet that the logins
/// and a first beat show is the one the server holds, to the unit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>

#include "server/Server.h"
#include "support/TempDir.h"
#include "support/server/ApiClient.h"

namespace bench {
namespace {

using namespace standin;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int kPlayers = 200;
// The threads divide the players by this stride: thread 1 registers players 1, 5, 9 and so on up
// to 197.
constexpr int kRegisteringAtOnce = 4;
constexpr auto kRetryAfter = 1s;

struct Player {
    std::string user, password;
    int refusals = 0;
    double secondsToGetIn = 0;
    support::ApiReply login, beat;
};

// Calls until a reply is ok, with no limit on attempts, so a call that can never succeed keeps its
// thread here for good. Every reply that is not ok adds one to `refusals`, whatever its reason.
support::ApiReply untilAnswered(const std::function<support::ApiReply()>& call, int& refusals) {
    for (;;) {
        support::ApiReply reply = call();
        if (reply.ok()) return reply;
        ++refusals;
        std::this_thread::sleep_for(kRetryAfter);
    }
}

/// In a few threads, as players arrive one by one.
std::vector<Player> registered(const Server& server) {
    // Sized before the threads start, so that each can write to its own elements without a lock
    // and no element moves.
    std::vector<Player> players(kPlayers);
    std::vector<std::jthread> threads;
    threads.reserve(kRegisteringAtOnce);
    for (int first = 0; first < kRegisteringAtOnce; ++first) {
        // `first` is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, first] {
            for (int i = first; i < kPlayers; i += kRegisteringAtOnce) {
                const support::ApiClient client(server);
                int ignored = 0;
                const support::ApiReply made =
                    untilAnswered([&] { return client.callSigned("AutoRegister"); }, ignored);
                players[i].user = made["user"].asText();
                players[i].password = made["password"].asText();
            }
        });
    }
    // Joins the threads. They write into `players` through a reference, so all must end before it
    // is returned.
    threads.clear();
    return players;
}

void crowdArrivingTogether(benchmark::State& state) {
    while (state.KeepRunning()) {
        const support::TempDir folder;
        Server server({.dataDirectory = folder.path(), .seed = 1, .durable = false});
        std::vector<Player> players = registered(server);

        // One place for each player and one for this thread, so that nobody logs in until all 200
        // threads exist and this one has read its clock.
        std::latch start(kPlayers + 1);
        std::vector<std::jthread> threads;
        threads.reserve(players.size());
        for (Player& player : players) {
            threads.emplace_back([&server, &player, &start] {
                support::ApiClient client(server);
                start.arrive_and_wait();
                // The time covers the pauses after refusals too: a player refused twice records at
                // least two seconds.
                const auto began = SteadyClock::now();
                player.login = untilAnswered(
                    [&] {
                        return client.call("Login",
                                           object({{"user", player.user}, {"password", player.password}}));
                    },
                    player.refusals);
                player.secondsToGetIn = std::chrono::duration<double>(SteadyClock::now() - began).count();
                client.adopt(player.login);
                player.beat = client.call("HeartBeat");
            });
        }
        const auto began = SteadyClock::now();
        start.arrive_and_wait();
        // Joins the players, so the measured time runs until the last one has its heartbeat reply,
        // and the loop below reads finished results.
        threads.clear();
        state.SetIterationTime(std::chrono::duration<double>(SteadyClock::now() - began).count());

        for (const Player& player : players) {
            const int uid = player.login["uid"].asInt();
            const Wallet held = server.run([uid](Context& context) { return context.wallets.of(uid); });
            for (std::size_t i = 0; i < kItemKeys.size(); ++i) {
                // Both replies are compared with the wallet as it stands now, after everybody is
                // done, so a change made after a reply would count as a mismatch.
                if (player.login[kItemKeys[i]].asInt() != held.counts[i] ||
                    player.beat[kItemKeys[i]].asInt() != held.counts[i]) {
                    // The call only marks the benchmark as failed; the loops run on, and the
                    // counters below are still set.
                    state.SkipWithError("a wallet does not match what the server holds");
                }
            }
        }
        if (!server.faults().empty()) state.SkipWithError("the server logged a fault");
        const auto most = std::ranges::max(players, {}, &Player::refusals);
        const auto slowest = std::ranges::max(players, {}, &Player::secondsToGetIn);
        state.counters["most_refusals"] = most.refusals;
        state.counters["slowest_seconds"] = slowest.secondsToGetIn;
        state.counters["hashing_threads"] =
            server.run([](Context& context) { return context.worker.threads(); });
    }
}

// The manual time is the one given to SetIterationTime(), so starting the server and registering
// the players stay out of the result.
BENCHMARK(crowdArrivingTogether)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
