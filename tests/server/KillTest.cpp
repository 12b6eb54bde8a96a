/// The server in a process of its own, which the test kills, reached over real sockets by clients in this
/// one.

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/Forked.h"
#include "support/server/Link.h"
#include "support/server/ServerTest.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using support::ApiClient;
using support::Channel;
using support::Child;
using support::Link;
using support::threadsOfThisProcess;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// What playerOf() gives unless told otherwise, and so the balance from which a grab's gain is
// counted.
constexpr int kGold = 200'000;

// The race checker's own thread, once it has started one.
#ifdef __SANITIZE_THREAD__
constexpr std::size_t kThreadsOfTheChecker = 1;
#else
constexpr std::size_t kThreadsOfTheChecker = 0;
#endif

/// A server alone in a child process. `prepare` runs there once it has started, and what it returns comes
/// back as said(); each later order() is given to `obey` there.
class ServerProcess {
public:
    using Prepare = std::function<Json::Value(Server&)>;
    using Obey = std::function<void(const std::string&)>;

    // Returns only once the child has started its server and run `prepare`, because hear() waits
    // for that report. If what arrives cannot be parsed, said() is null.
    ServerProcess(Options options, const Prepare& prepare, const Obey& obey = {})
        : child_(start(std::move(options), prepare, obey)) {
        said_ = parseJson(up_.hear()).value_or(Json::Value());
    }

    JsonView said() const { return JsonView{said_}; }
    pid_t pid() const { return child_.pid(); }
    void order(const std::string& what) const {
        down_.say(what);
        // Waits for the answer, so the order has taken effect in the child by the time this
        // returns.
        if (up_.hear() != "done") throw std::runtime_error("the server's process did not obey");
    }
    /// From now on, a step that is about to be committed waits there.
    void holdCommits() const { order("hold"); }
    /// Until a step waits to be committed.
    void awaitHeldCommit() const {
        // This word comes through the same channel as the "done" of order(). An order given while
        // a commit is held could read the wrong one, so the two have to be taken in turn.
        if (up_.hear() != "held") throw std::runtime_error("the server never came to a commit");
    }
    void kill() { child_.kill(); }

private:
    pid_t start(Options options, const Prepare& prepare, const Obey& obey) {
        // fork() copies only the calling thread. A lock held by another thread at that moment
        // would stay locked in the child for good, so this has to run before the test process
        // starts a server of its own.
        if (threadsOfThisProcess() > 1 + kThreadsOfTheChecker)
            throw std::logic_error("a process with threads cannot fork safely");
        const pid_t pid = fork();
        // The child never gets past this line, as serve() ends its process. Only the parent
        // returns and goes on with the test.
        if (pid == 0) serve(std::move(options), prepare, obey);
        return pid;
    }
    [[noreturn]] void serve(Options options, const Prepare& prepare, const Obey& obey) {
        try {
            // Written by the loop that takes orders and read by whichever thread commits, hence
            // atomic. The hook holds a reference to it, and it outlives the server declared
            // further down.
            std::atomic<bool> holding = false;
            options.beforeCommit = [&] {
                if (!holding) return;
                up_.say("held");
                pause();  // the test kills the process here
            };
            Server server(options);
            // Runs while commits still go through, so the players it makes are stored before any
            // test can hold one.
            Json::Value prepared = prepare(server);
            // A client needs this byte to talk to the services, and the parent can't ask the
            // server object for it.
            prepared["scramble_byte"] = parseJson(server.clientConfig()).value()["scramble_byte"];
            up_.say(styledJson(prepared));
            // An empty message ends the loop, and with it the server and the process.
            for (std::string order = down_.hear(); !order.empty(); order = down_.hear()) {
                if (order == "hold") holding = true;
                if (obey) obey(order);
                up_.say("done");
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "the server's process: {}\n", error.what());
        }
        // Leaves without the exit handlers and static destructors that the child copied from the
        // test process, which would otherwise run twice.
        _exit(0);
    }

    // The channels are declared before the child because members are initialised in this order,
    // and the fork in start() needs both to exist.
    Channel up_, down_;
    Child child_;
    Json::Value said_;
};

// Takes over a player already registered, from the uid and key that playerOf() wrote down.
ApiClient clientOf(Server& server, JsonView player) {
    ApiClient client(server);
    client.uid = player["uid"].asInt();
    client.skey = player["skey"].asText();
    return client;
}

// Registers a player, sets its gold directly, and returns uid and key as JSON, so that they can
// cross from the child to the test in said().
Json::Value playerOf(Server& server, int gold = kGold) {
    ApiClient player(server);
    player.adopt(player.callSigned("AutoRegister"));
    server.run([&](Context& context) { context.wallets.set(player.uid, Item::Gold, gold); });
    return object({{"uid", player.uid}, {"skey", player.skey}});
}

// Works on a copy, so the order of the messages is kept and the caller's list is untouched.
std::vector<Json::Value> only(const std::vector<Json::Value>& messages, int cmd) {
    std::vector<Json::Value> found = messages;
    std::erase_if(found, [cmd](const Json::Value& message) { return message["cmd"].asInt() != cmd; });
    return found;
}

/// Of another process.
long residentKilobytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        // stol() skips the blanks after the six characters of the label and stops before the unit.
        // A process that is gone gives 0.
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

std::chrono::milliseconds processorTime(pid_t pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    const std::string all((std::istreambuf_iterator<char>(stat)), {});
    // The second field is the program's name in parentheses, which may itself hold spaces or
    // parentheses. Reading on from two places after the last ')' starts safely at field 3.
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15; ++i) {  // the user and system times are the 14th and 15th
        fields >> field;
        if (i >= 14) ticks += std::stol(field);
    }
    // Clock ticks to milliseconds: with 100 ticks a second, 25 ticks make 250 ms.
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

// Runs a server in a child, kills it, and then uses the server of the test process on the same
// options to read what was really stored. The inner blocks of the tests end the child before that
// second server is needed.
struct KillTest : support::ServerTest {
    // A connection that knows the port and the byte but has not logged in.
    static Link strangerOf(const ServerProcess& process, const std::string& service) {
        return {process.said()["ports"][service].asInt(), process.said()["scramble_byte"].asInt()};
    }
    /// Logged in on that service, with what answers the login taken.
    Link linkOf(const ServerProcess& process, const std::string& service, const std::string& player) {
        Link link = strangerOf(process, service);
        link.logIn(process.said()[player]);
        // Taken here, so that the next message a test reads is one that it has caused.
        if (service == "hongbao") link.next();  // the list of packets
        return link;
    }
    // Ports are known only where the server runs, so the child looks them up and sends them along
    // in said().
    static Json::Value portsOf(Server& server) {
        Json::Value ports;
        for (const char* name : {"hongbao", "chat"}) ports[name] = server.portOf(name);
        return ports;
    }
};

// Of two grabs of a packet, the second is being committed when the kill comes: it is neither told nor
// paid, and the first is both.
TEST_F(KillTest, AGrabIsToldOnlyOnceItIsStored) {
    // Declared outside the block, because they are compared with the store after the process is
    // gone.
    std::vector<int> uids, told;
    {
        ServerProcess process(options, [](Server& server) {
            return object({{"ports", portsOf(server)},
                           {"sender", playerOf(server, 10 * kGold)},
                           {"first", playerOf(server)},
                           {"second", playerOf(server)}});
        });
        Link sender = linkOf(process, "hongbao", "sender");
        std::vector<Link> grabbers;
        for (const char* who : {"first", "second"}) {
            grabbers.push_back(linkOf(process, "hongbao", who));
            uids.push_back(process.said()[who]["uid"].asInt());
        }
        sender.send(1005, object({{"nums", 2}, {"value", 100'000}, {"pos", 0}, {"message", "恭喜"}}));
        // The first message the sender gets is the packet's announcement, which carries the id to
        // grab.
        const Json::Value grab = object({{"redpacket_id", sender.next().value()["redpacket_id"]}});
        grabbers[0].send(1006, grab);
        // Waiting for the news of the first grab makes sure that it is complete before commits are
        // held. Without this, the hold could catch the first grab instead of the second.
        ASSERT_EQ(sender.next().value_or(object())["cmd"], 4008);

        process.holdCommits();
        grabbers[1].send(1006, grab);
        // Makes sure that the second grab has reached its commit, so the kill falls neither before
        // it was handled nor after it was stored.
        process.awaitHeldCommit();
        process.kill();
        for (std::size_t i = 0; i < grabbers.size(); ++i) {
            int share = 0;
            // A grab is told to others as well, so each client counts only the messages that name
            // its own uid. drain() takes what had arrived before the connection broke.
            for (const Json::Value& grabbed : only(grabbers[i].drain(), 4008))
                if (grabbed["tuid"].asInt() == uids[i]) share += grabbed["value"].asInt();
            told.push_back(share);
        }
    }
    EXPECT_GT(told[0], 0);
    EXPECT_EQ(told[1], 0);
    // Read by a new server from the store. The second grabber was told nothing, so its gold must
    // still be 200,000.
    for (std::size_t i = 0; i < uids.size(); ++i) EXPECT_EQ(goldOf(uids[i]), kGold + told[i]) << i;
}

TEST_F(KillTest, AChatLineIsConfirmedAndDeliveredOnlyOnceItIsStored) {
    std::vector<std::string> confirmed, delivered;
    int author = 0, friendUid = 0;
    {
        ServerProcess process(options, [](Server& server) {
            const Json::Value ann = playerOf(server), bob = playerOf(server);
            const ApiClient annsClient = clientOf(server, ann), bobsClient = clientOf(server, bob);
            // The two become friends before they chat: Ann asks, and Bob accepts the request he
            // finds in his list.
            annsClient.call("FriendRequest", object({{"fuid", bob["uid"]}, {"gift_id", 1}}));
            const int request = bobsClient.call("FriendRequestList")["fqlist"][0]["id"].asInt();
            bobsClient.call("FriendCheck", object({{"qid", request}, {"status", 1}}));
            return object({{"ports", portsOf(server)}, {"ann", ann}, {"bob", bob}});
        });
        author = process.said()["ann"]["uid"].asInt();
        friendUid = process.said()["bob"]["uid"].asInt();
        Link ann = linkOf(process, "chat", "ann"), bob = linkOf(process, "chat", "bob");
        ann.send(1003, object({{"dstuid", friendUid}, {"msg", "第一句"}}));
        // Once Bob has the first line, it has been committed, and the hold that follows can only
        // catch the second.
        const std::optional<Json::Value> first = bob.next();
        ASSERT_TRUE(first);
        delivered.push_back((*first)["msg"].asString());
        process.holdCommits();
        ann.send(1003, object({{"dstuid", friendUid}, {"msg", "第二句"}}));
        process.awaitHeldCommit();
        process.kill();
        // 4003 confirms a line to its author and 4005 delivers one to the friend. Either arriving
        // for the second line would mean that it was sent before it was stored.
        for (const Json::Value& line : only(ann.drain(), 4003)) confirmed.push_back(line["msg"].asString());
        for (const Json::Value& line : only(bob.drain(), 4005)) delivered.push_back(line["msg"].asString());
    }
    std::vector<std::string> stored;
    // The child is dead by now, so this query goes to the server of the test process, which has
    // opened what the child left.
    for (const Row& row : run([&](Context& context) {
             return context.db.query(
                 "SELECT text FROM chat_lines WHERE owner = ? AND other = ? ORDER BY time", author,
                 friendUid);
         })) {
        stored.push_back(row[0].asText());
    }
    EXPECT_THAT(stored, ElementsAre("第一句"));
    EXPECT_EQ(confirmed, stored);
    EXPECT_EQ(delivered, stored);
}

TEST_F(KillTest, ARestartNeverGivesAPacketIdAgain) {
    const Json::Value packet = object({{"nums", 2}, {"value", 10'000}, {"pos", 0}});
    std::vector<int> given;
    {
        // Three packets in the same second, before a kill.
        ServerProcess process(options, [](Server& server) {
            Json::Value said = object({{"ports", portsOf(server)}, {"watcher", playerOf(server)}});
            for (const char* sender : {"a", "b", "c"}) said[sender] = playerOf(server, 10 * kGold);
            return said;
        });
        Link watcher = linkOf(process, "hongbao", "watcher");
        for (const char* sender : {"a", "b", "c"}) {
            // The link is a temporary that closes right after sending. The watcher, who stays
            // connected, hears of the packet and gives its id.
            linkOf(process, "hongbao", sender).send(1005, packet);
            // A message that never comes becomes an empty object and then the id 0, which the
            // check after the block rules out.
            given.push_back(watcher.next().value_or(object())["redpacket_id"].asInt());
        }
        process.kill();
    }
    ASSERT_THAT(given, Not(Contains(0)));
    // The new server starts one second after the old one. If ids merely counted up from the second
    // of the start, the three would be s, s + 1 and s + 2, and the next one given would be s + 1
    // again.
    options.startTime = kStartTime + 1;
    const ApiClient player = newPlayer();
    setGold(player.uid, 10 * kGold);
    support::FramePeer link = connect(player, "hongbao");
    const int id = link.ask(1005, packet).last(4006)["redpacket_id"].asInt();
    EXPECT_THAT(given, Not(Contains(id)));
}

TEST_F(KillTest, AConnectionThatDoesNotLogInInTimeIsClosed) {
    // Short, so that the test need not wait long in real time, but long enough for the other
    // client to log in.
    options.loginDeadline = 500ms;
    const ServerProcess process(options, [](Server& server) {
        return object({{"ports", portsOf(server)}, {"ann", playerOf(server)}});
    });
    Link silent = strangerOf(process, "hongbao"), player = linkOf(process, "hongbao", "ann");
    // Waits far longer than the deadline. Nothing arrives, and the check below tells a closed
    // connection from one that is merely quiet.
    EXPECT_FALSE(silent.next(3s));
    EXPECT_TRUE(silent.isClosed());
    // The client that did log in is still served after the deadline has closed the silent one.
    player.send(1007, object({{"pos", 0}}));
    EXPECT_EQ(player.next().value_or(object())["cmd"], 4010);
}

TEST_F(KillTest, ConnectionsThatSendOnlyALengthTakeNoMemoryAndAreBounded) {
    const ServerProcess process(options, [](Server& server) {
        return object({{"ports", portsOf(server)}, {"ann", playerOf(server)}});
    });
    const long before = residentKilobytes(process.pid());
    // The length is given because the constructor would otherwise stop at the first zero byte.
    const std::string largestLength("\0\0\1\0", 4);
    constexpr int kStrangers = 2'000;
    std::vector<Link> strangers;
    strangers.reserve(kStrangers);
    for (int i = 0; i < kStrangers; ++i) strangers.push_back(strangerOf(process, "hongbao"));
    // Announces a message and sends none of it. A server that set aside room for the announced
    // length would pay for it on every connection.
    for (const Link& stranger : strangers) stranger.write(largestLength);
    // Accepted in order, so all of those have been once this is answered.
    Link player = linkOf(process, "hongbao", "ann");
    player.send(1007, object({{"pos", 0}}));
    EXPECT_EQ(player.next().value_or(object())["cmd"], 4010);
    std::this_thread::sleep_for(300ms);
    // 20,000 kB over 2,000 connections is 10 kB for each.
    EXPECT_LT(residentKilobytes(process.pid()) - before, 20'000);
    // The server closes strangers beyond some number, here more than half of them, and the player
    // above still got in.
    EXPECT_GT(std::ranges::count_if(strangers, &Link::isClosed), kStrangers / 2);
}

/// File descriptors that the server's process holds, so that it has none left to accept with.
std::vector<int> hogged;

TEST_F(KillTest, OutOfOpenFilesTheServerWaitsBetweenAccepts) {
    const ServerProcess process(
        options,
        [](Server& server) {
            // Prepared first, while descriptors can still be had.
            Json::Value said = object({{"ports", portsOf(server)}, {"ann", playerOf(server)}});
            rlimit files{};
            getrlimit(RLIMIT_NOFILE, &files);
            // Lowers the soft limit to at most 1,024, so that the loop below soon comes to its
            // end.
            files.rlim_cur = std::min<rlim_t>(files.rlim_cur, 1'024);
            setrlimit(RLIMIT_NOFILE, &files);
            // Copies standard input until dup() fails, which leaves the process without a free
            // descriptor. The list is filled and emptied in the child; the test's own copy stays
            // empty.
            for (int file = dup(0); file >= 0; file = dup(0)) hogged.push_back(file);
            return said;
        },
        [](const std::string& order) {
            if (order != "free") return;
            // The exchange empties the list first, so a repeated order would not close descriptors
            // that have since been given to something else.
            for (const int file : std::exchange(hogged, {})) close(file);
        });
    // The kernel completes the connection while it is still queued, so connecting works although
    // the server cannot accept it.
    Link waiting = strangerOf(process, "hongbao");
    std::this_thread::sleep_for(200ms);
    const auto spent = processorTime(process.pid());
    std::this_thread::sleep_for(1s);
    // A server that tried again at once after each failed accept would use up most of this second.
    EXPECT_LT(processorTime(process.pid()) - spent, 200ms);

    process.order("free");
    // The connection has waited in the queue all along and is served as soon as there are
    // descriptors again.
    EXPECT_EQ(waiting.logIn(process.said()["ann"])["cmd"], 4001);
}

}  // namespace
}  // namespace standin
