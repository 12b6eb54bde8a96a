/// cardhall-load: clients against the stand-in server in a process of its own, which is killed now and then.
/// Two thirds of them send and grab red packets and chat with a friend, the others play hands at a card table
/// or bet in the dragon-and-tiger room; all of them beat the heart. After every kill, and one more at the
/// end, the folder is read, and at the end what each client was told is held against it (Ledger.h): the gold
/// that red packets moved, every chat line confirmed or delivered, and each client's gold to the unit.
///
///     cardhall-load [--clients 200] [--seconds 90] [--kill-every 15] [--data DIR] [--server PROGRAM]

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "load/Ledger.h"
#include "server/base/Database.h"
#include "support/server/ApiClient.h"
#include "support/server/Link.h"

namespace {

using namespace std::chrono_literals;
using namespace standin;
using load::Player;
using load::Role;
using support::ApiClient;
using support::Link;
using Wall = std::chrono::steady_clock;

struct Settings {
    int clients = 200;
    int seconds = 90;
    int killEvery = 15;
    std::filesystem::path data;
    /// Beside this program when not given.
    std::filesystem::path server;
};

/// The server's program, started and killed.
class ServerChild {
public:
    ServerChild(std::filesystem::path program, std::filesystem::path data)
        : program_(std::move(program)), data_(std::move(data)) {}
    ~ServerChild() { kill(); }

    void start() {
        std::filesystem::remove(data_ / "client.json");
        pid_ = fork();
        if (pid_ == 0) {
            const std::string log = (data_ / "server.log").string();
            freopen(log.c_str(), "a", stdout);
            freopen(log.c_str(), "a", stderr);
            execl(program_.c_str(), program_.c_str(), "--data", data_.c_str(), nullptr);
            _exit(127);
        }
        while (!std::filesystem::exists(data_ / "client.json")) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(20ms);
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        rusage used{};
        wait4(pid_, nullptr, 0, &used);
        pid_ = 0;
        const auto seconds = [](const timeval& time) {
            return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
        };
        processorSeconds_ += seconds(used.ru_utime) + seconds(used.ru_stime);
    }
    /// Of all its runs that have ended.
    double processorSeconds() const { return processorSeconds_; }
    Json::Value config() const {
        std::ifstream file(data_ / "client.json");
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        return parseJson(text).value();
    }

private:
    std::filesystem::path program_, data_;
    pid_t pid_ = 0;
    double processorSeconds_ = 0;
};

struct Address {
    int api = 0, scramble = 0;
    std::string signingKey;
    std::map<std::string, int> ports;
};

Address addressOf(const ServerChild& server) {
    const Json::Value config = server.config();
    Address address;
    const std::string api = config["api_url"].asString();
    address.api = std::stoi(api.substr(api.rfind(':') + 1));
    address.signingKey = config["signing_key"].asString();
    address.scramble = config["scramble_byte"].asInt();
    const ApiClient client(address.api, address.signingKey);
    const support::ApiReply conf = client.call("GameConf");
    for (const char* name : {"hongbao", "chat", "longhudou"})
        address.ports[name] = conf[fmt::format("{}_port", name)].asInt();
    address.ports["table0"] = conf["venues"][0]["port"].asInt();
    return address;
}

struct Tally {
    std::mutex mutex;
    std::vector<double> latencies;  ///< of the API calls that were answered, in milliseconds
    std::atomic<long> failedCalls = 0, messages = 0;
    std::map<std::string, long> heard;  ///< by service and command
};

/// One client's session of links, reconnected whenever the server has gone.
class Client {
public:
    Client(Player& player, const std::atomic<const Address*>& address, const std::atomic<int>& run,
           Tally& tally, unsigned seed)
        : player_(player), address_(address), run_(run), tally_(tally), random_(seed) {}

    void run(Wall::time_point end) {
        auto nextBeat = Wall::now(), nextPacket = Wall::now() + pause(2s, 6s),
             nextLine = Wall::now() + pause(0s, 2s);
        while (Wall::now() < end) {
            try {
                if (Wall::now() >= nextBeat) {
                    beat();
                    nextBeat = Wall::now() + pause(0ms, 100ms);
                }
                if (player_.role == Role::RedPacketsAndChat && Wall::now() >= nextPacket) {
                    link("hongbao").link.send(
                        1005, object({{"nums", 5}, {"value", 20'000}, {"pos", 0}, {"message", "恭喜"}}));
                    nextPacket = Wall::now() + pause(5500ms, 8s);
                }
                if (player_.role == Role::RedPacketsAndChat && Wall::now() >= nextLine) {
                    link("chat").link.send(1003,
                                           object({{"dstuid", player_.friendUid},
                                                   {"msg", fmt::format("{}-{}", player_.uid, ++lines_)}}));
                    nextLine = Wall::now() + pause(1s, 3s);
                }
                for (const auto& name : services()) readFrom(name);
                std::this_thread::sleep_for(50ms);
            } catch (const std::exception&) {
                salvage();
                std::this_thread::sleep_for(200ms);
            }
        }
        // What is still on its way is read, so the last of it is counted.
        for (const auto& name : services()) {
            try {
                readFrom(name, 300ms);
            } catch (const std::exception&) {
            }
        }
        salvage();
    }

private:
    std::vector<std::string> services() const {
        switch (player_.role) {
        case Role::RedPacketsAndChat: return {"hongbao", "chat"};
        case Role::Table: return {"table0"};
        case Role::Banker: return {"longhudou"};
        }
        return {};
    }

    Wall::duration pause(Wall::duration least, Wall::duration most) {
        return std::uniform_int_distribution<Wall::rep>(least.count(), most.count())(random_) *
               Wall::duration(1);
    }

    void beat() {
        const Address* address = address_.load();
        ApiClient client(address->api, address->signingKey);
        client.uid = player_.uid;
        client.skey = player_.skey;
        const auto start = Wall::now();
        try {
            const support::ApiReply reply = client.call("HeartBeat");
            const double took = std::chrono::duration<double, std::milli>(Wall::now() - start).count();
            const std::scoped_lock lock(tally_.mutex);
            tally_.latencies.push_back(took);
        } catch (const std::exception&) {
            ++tally_.failedCalls;
            throw;
        }
    }

    /// What the server sent before it went is counted, and every link is opened again afterwards.
    void salvage() {
        for (auto& [name, from] : links_) {
            while (const std::optional<Json::Value> message = from.link.next(0ms)) hear(name, from, *message);
        }
        links_.clear();
    }

    /// A link to the run of the server that was up when it opened.
    struct RunLink {
        Link link;
        int run;
    };

    RunLink& link(const std::string& name) {
        const auto found = links_.find(name);
        if (found != links_.end()) return found->second;
        const Address* address = address_.load();
        const int run = run_.load();
        Link fresh(address->ports.at(name), address->scramble);
        fresh.send(1001, object({{"uid", player_.uid}, {"skey", player_.skey}, {"vid", 101}}));
        if (run_.load() != run) throw std::runtime_error("the server was killed meanwhile");
        return links_.emplace(name, RunLink{std::move(fresh), run}).first->second;
    }

    void readFrom(const std::string& name, std::chrono::milliseconds wait = 0ms) {
        RunLink& from = link(name);
        while (const std::optional<Json::Value> message = from.link.next(wait)) hear(name, from, *message);
        if (from.link.isClosed()) {
            salvage();
            throw std::runtime_error("the server has gone");
        }
    }

    /// Answers what needs an answer if it can: the link may be closed already.
    void hear(const std::string& name, const RunLink& from, const Json::Value& message) {
        ++tally_.messages;
        {
            const std::scoped_lock lock(tally_.mutex);
            ++tally_.heard[fmt::format("{}:{}", name, message["cmd"].asInt())];
        }
        load::hear(player_, from.run, name, message);
        try {
            answer(name, from, message);
        } catch (const std::exception&) {
        }
    }

    void answer(const std::string& name, const RunLink& from, const Json::Value& message) {
        const int cmd = message["cmd"].asInt();
        if (name == "hongbao") {
            const int id = message["redpacket_id"].asInt();
            if (cmd != 4006 || message["uid"].asInt() == player_.uid) return;
            load::askedForShare(player_, from.run, id);
            from.link.send(1006, object({{"redpacket_id", id}, {"pos", 0}}));
        } else if (name == "chat") {
            if (cmd == 4005)
                from.link.send(1007, object({{"dstuid", message["uid"]}, {"time", message["time"]}}));
        } else if (name == "table0") {
            if (cmd == 4006) seat_ = message["seatid"].asInt();
            if (cmd == 4009) dealt_ = message["seatids"];
            if (cmd == 4001 || cmd == 4006 || cmd == 4013 || cmd == 4015) from.link.send(1003);
            if (cmd == 4010 && message["seatid"].asInt() == seat_) play(from, message["cur_round"].asInt());
            refused_ = cmd == 4013 || (refused_ && cmd != 4010);
        } else if (name == "longhudou") {
            if (cmd == 4001 || cmd == 4003) from.link.send(1003, object({{"flag", 0}}));
            if (cmd == 4006 || cmd == 4003) {
                const int area = static_cast<int>(random_() % 3);
                load::placedBet(player_, from.run, area);
                from.link.send(1002, object({{"type_id", area}, {"count", 1}}));
            }
        }
    }

    /// On its turn at the card table it calls, now and then folds, and from the third round on compares with
    /// another hand, unless that was just refused, so that most hands end before the next kill.
    void play(const RunLink& at, int round) {
        std::vector<int> others;
        for (const Json::Value& seat : dealt_)
            if (seat.asInt() != seat_) others.push_back(seat.asInt());
        if (round >= 3 && !refused_ && !others.empty()) {
            const int target = others[random_() % others.size()];
            return at.link.send(1004, object({{"action", 2003}, {"target_seatid", target}}));
        }
        at.link.send(1004, object({{"action", random_() % 4 == 0 ? 2005 : 2001}}));
    }

    Player& player_;
    const std::atomic<const Address*>& address_;
    const std::atomic<int>& run_;
    Tally& tally_;
    std::mt19937 random_;
    std::map<std::string, RunLink> links_;
    int lines_ = 0;
    int seat_ = -1;  ///< at the card table
    Json::Value dealt_;
    bool refused_ = false;
};

Settings parse(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--clients") settings.clients = std::stoi(value);
        if (key == "--seconds") settings.seconds = std::stoi(value);
        if (key == "--kill-every") settings.killEvery = std::stoi(value);
        if (key == "--data") settings.data = value;
        if (key == "--server") settings.server = value;
    }
    if (settings.data.empty())
        settings.data = std::filesystem::temp_directory_path() / fmt::format("cardhall-load-{}", getpid());
    return settings;
}

int runLoad(int argc, char** argv) {
    const Settings settings = parse(argc, argv);
    std::filesystem::create_directories(settings.data);
    ServerChild server(
        settings.server.empty()
            ? std::filesystem::read_symlink("/proc/self/exe").replace_filename("cardhall-server")
            : settings.server,
        settings.data);
    server.start();
    Address first = addressOf(server);

    // The players, and a friend for each of those who chat.
    std::vector<Player> players(settings.clients);
    const ApiClient anyone(first.api, first.signingKey);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const support::ApiReply login =
            anyone.callSigned("AutoRegister", object({{"device", fmt::format("load-{}", i)}}));
        players[i].uid = login["uid"].asInt();
        players[i].skey = login["skey"].asText();
        players[i].role = i % 6 == 4 ? Role::Table : i % 6 == 5 ? Role::Banker : Role::RedPacketsAndChat;
    }
    const auto clientOf = [&](const Player& player) {
        ApiClient client(first.api, first.signingKey);
        client.uid = player.uid;
        client.skey = player.skey;
        return client;
    };
    for (std::size_t i = 0; i + 1 < players.size(); i += 6) {
        for (std::size_t j = i; j < i + 4 && j + 1 < players.size(); j += 2) {
            Player &ann = players[j], &bob = players[j + 1];
            clientOf(ann).call("FriendRequest", object({{"fuid", bob.uid}, {"gift_id", 1}}));
            const int request = clientOf(bob).call("FriendRequestList")["fqlist"][0]["id"].asInt();
            clientOf(bob).call("FriendCheck", object({{"qid", request}, {"status", 1}}));
            ann.friendUid = bob.uid;
            bob.friendUid = ann.uid;
        }
    }
    server.kill();
    std::vector<load::RunEnd> runs{load::endOfRun(settings.data)};
    {
        Database db(settings.data / "store/server.db", false);
        for (const Player& player : players)
            db.execute("UPDATE wallets SET money = ? WHERE uid = ?", load::kGold, player.uid);
    }
    server.start();
    std::vector<std::unique_ptr<Address>> addresses;
    addresses.push_back(std::make_unique<Address>(addressOf(server)));
    std::atomic<const Address*> address = addresses.back().get();
    std::atomic<int> run = 1;

    Tally tally;
    const auto start = Wall::now(), end = start + std::chrono::seconds(settings.seconds);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < players.size(); ++i) {
        threads.emplace_back(
            [&, i] { Client(players[i], address, run, tally, static_cast<unsigned>(i)).run(end); });
    }
    int kills = 0;
    // Four short runs and a long one in turn, about the interval on average: kills come while everyone logs
    // in again and in every phase of the games, and a long run outlasts banker rounds, which settle 25 s
    // after they open, and card hands, which take some 45 s.
    const int shortRun = std::max(1, settings.killEvery / 5);
    const std::array<int, 5> lengths{shortRun, shortRun, shortRun, shortRun, settings.killEvery * 4};
    std::size_t nextLength = 0;
    for (auto nextKill = start + std::chrono::seconds(lengths[0]); nextKill < end;
         nextKill += std::chrono::seconds(lengths[++nextLength % lengths.size()])) {
        std::this_thread::sleep_until(nextKill);
        server.kill();
        ++run;
        ++kills;
        runs.push_back(load::endOfRun(settings.data));
        server.start();
        addresses.push_back(std::make_unique<Address>(addressOf(server)));
        address = addresses.back().get();
    }
    for (std::thread& thread : threads) thread.join();
    const double seconds = std::chrono::duration<double>(Wall::now() - start).count();
    server.kill();
    ++kills;
    runs.push_back(load::endOfRun(settings.data));
    // A start gives back what was in play.
    server.start();
    server.kill();
    const load::RunEnd restarted = load::endOfRun(settings.data);

    std::vector<double> latencies = tally.latencies;
    std::ranges::sort(latencies);
    const auto percentile = [&](double p) {
        return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(p * (latencies.size() - 1))];
    };
    fmt::print(
        "{} clients, {:.0f} s, {} kills: {:.0f} calls a second answered ({} failed), median {:.1f} ms, p99 "
        "{:.1f} ms; {} game messages; the server used {:.1f} s of processor time, {:.0f} calls a processor "
        "second\n",
        settings.clients, seconds, kills, latencies.size() / seconds, tally.failedCalls.load(),
        percentile(0.5), percentile(0.99), tally.messages.load(), server.processorSeconds(),
        latencies.size() / server.processorSeconds());
    for (const auto& [what, count] : tally.heard) fmt::print("{} {}  ", what, count);
    fmt::print("\n");
    return load::check(players, runs, restarted, settings.data) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return runLoad(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cardhall-load: {}\n", error.what());
        return 2;
    }
}
