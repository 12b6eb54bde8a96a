/*
 * Runs real servers on temporary folders and checks how they start, stop, answer and fail. The
 * ServerApi tests cover restarts, occupied ports, damaged storage, scripted or held answers and
 * slow clients, mostly over HTTP. The ServerFrames tests speak the framed socket protocol and
 * follow one shared log that the hooks of a service write to. Tests with timing compare a short
 * server deadline or a held answer with other traffic, and they release or close what they hold
 * before waiting for a result.
 */
#include "support/server/ServerTest.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <future>

#include <fstream>
#include <sstream>
#include <thread>

#include "server/base/Database.h"

namespace standin {
namespace {

using support::ApiClient;
using support::FramePeer;
using testing::ElementsAre;
using testing::IsEmpty;

using ServerApi = support::ServerTest;

// Reads in binary mode so that contents can be compared byte for byte. A missing or empty file
// gives an empty string, not an error.
std::string bytesOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST_F(ServerApi, ARestartKeepsPortsKeysAndSessions) {
    const ApiClient player = newPlayer();
    // Stays open across the restart, so the server has to give up a port with a live connection on
    // it and then take the same port again.
    const FramePeer open = connect(player, "table2");
    const std::string config = server().clientConfig();
    const int tablePort = server().portOf("table2");
    // Pins the API port for the next start, because the restarted server is built from these
    // options.
    options.port = server().port();
    restart();
    EXPECT_EQ(server().clientConfig(), config);
    EXPECT_EQ(server().portOf("table2"), tablePort);
    // The player still uses the key from before the restart, so this succeeds only if the session
    // was stored.
    EXPECT_TRUE(player.call("HeartBeat").ok());
}

/// Gives the servers of the folder ports that the system never hands to a connection of its own accord, so
/// that no other program's connection takes one of them while the test needs it free.
void moveBelowTheEphemeralPorts(const std::filesystem::path& folder) {
    constexpr int kLowest = 20000, kRange = 10000;
    Database db(folder / "store" / "server.db", false);
    asio::io_context io;
    // The process id spreads test programs that run side by side over the range: with id 123456
    // the search starts at 20000 + 3456 = 23456.
    int next = kLowest + static_cast<int>(getpid() % kRange);
    for (const Row& row : db.query("SELECT name FROM ports")) {
        // Steps to the following port and wraps at the end of the range: after 29999 comes 20000 +
        // 10000 % 10000 = 20000.
        for (;; next = kLowest + (next + 1 - kLowest) % kRange) {
            asio::error_code error;
            // Bound just to learn whether the port is free. It closes at the end of each pass,
            // before a server needs the port.
            asio::ip::tcp::acceptor probe(io);
            probe.open(asio::ip::tcp::v4(), error);
            probe.set_option(asio::socket_base::reuse_address(true), error);
            probe.bind({asio::ip::make_address(kLoopback), static_cast<unsigned short>(next)}, error);
            if (!error) break;
        }
        // The increment keeps the next service from being given the same port, which the probe
        // could not notice because nothing listens on it yet.
        db.execute("UPDATE ports SET port = ? WHERE name = ?", next++, row.front().asText());
    }
}

/// The program itself, restarted on its folder while another program listens on a port that its clients know.
TEST_F(ServerApi, TheProgramStopsRatherThanMoveFromAPortThatItsClientsKnow) {
    // The server program is expected in the same directory as the running test binary.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cardhall-server");
    const std::filesystem::path config = folder.path() / "client.json";
    { const Server first(options); }
    // Needs the ports that the first server has stored, and runs after that server is gone and
    // before the next one reads them.
    moveBelowTheEphemeralPorts(folder.path());
    std::map<std::string, int> known;
    {
        const Server last(options);
        known = {{"api", last.port()}, {"table2", last.portOf("table2")}};
        // Linux by default gives outgoing connections ports from 32768 up, so a port below that
        // was really moved and then kept.
        for (const auto& [name, port] : known) ASSERT_LT(port, 32768) << name << " keeps its port";
        std::ofstream(config) << last.clientConfig();
    }
    const std::string written = bytesOf(config);

    asio::io_context io;
    // The returned acceptor listens for as long as it lives, so its scope decides how long the
    // port is taken.
    const auto holdPort = [&io](int port) {
        return asio::ip::tcp::acceptor(
            io, {asio::ip::make_address(kLoopback), static_cast<unsigned short>(port)});
    };
    for (const auto& [name, port] : known) {
        {
            const auto other = holdPort(port);
            // If the program kept running, timeout would end it after 30 seconds with status 124,
            // which differs from EXIT_FAILURE and fails the check. Its error output goes to a file
            // for the comparison below.
            const std::string command =
                fmt::format("cd '{}' && ASAN_OPTIONS=detect_leaks=0 timeout 30 '{}' --data . >out 2>told",
                            folder.path().string(), program.string());
            const int status = std::system(command.c_str());
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << name << " " << status;
            EXPECT_THAT(bytesOf(folder.path() / "told"),
                        testing::MatchesRegex(fmt::format(
                            "cardhall-server: [^\n]*port {} of the {} server[^\n]*\n", port, name)));
            // A failed start must leave the clients' file alone, or they would be sent to ports
            // where nobody answers.
            EXPECT_EQ(bytesOf(config), written) << name;
        }
        // The port is free again here. Getting the old numbers back shows that the failed start
        // did not store new ones.
        const Server again(options);
        EXPECT_EQ(again.port(), known["api"]) << name;
        EXPECT_EQ(again.portOf("table2"), known["table2"]) << name;
    }

    // The game's own server, whose one client starts with it, moves.
    const auto other = holdPort(known["table2"]);
    // Built directly rather than through the program, this server evades the occupied port instead
    // of stopping.
    const Server inTheGame(options);
    EXPECT_NE(inTheGame.portOf("table2"), known["table2"]);
}

TEST_F(ServerApi, ADirectoryOrAPortInUseIsAnError) {
    const int port = server().port();
    // Same folder as the fixture's running server, so the start must fail on the folder; the next
    // case uses a folder of its own and collides on the port alone.
    EXPECT_THAT([&] { Server second(options); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("another")));
    const support::TempDir other;
    EXPECT_THAT([&] { Server({.dataDirectory = other.path(), .port = port}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("port")));
}

TEST_F(ServerApi, ADamagedDatabaseIsNamedWithWhatToDoAndLeftAsItIs) {
    {
        Server first(options);
        // Puts an account into the database, so that there is something to lose when it is
        // damaged.
        ApiClient(first).callSigned("AutoRegister");
    }
    const std::filesystem::path file = folder.path() / "store/server.db";
    const std::string good = bytesOf(file);
    std::string rubbish(good.size(), '\0');
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition.
    std::ranges::generate(
        rubbish, [n = 7u]() mutable { return static_cast<char>((n = n * 1103515245 + 12345) >> 16); });
    // The second variant keeps the first 100 bytes, the length of SQLite's file header. The file
    // then still looks like a database and the damage shows only in what follows.
    for (const std::string& damaged : {rubbish, good.substr(0, 100) + rubbish.substr(100)}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_THAT([&] { Server again(options); },
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr(file.string() + " is damaged"),
                                       testing::HasSubstr("move that folder away to start afresh"))));
        // The refused start must not repair, empty or replace the file, since the player may still
        // want to rescue it.
        EXPECT_EQ(bytesOf(file), damaged);
    }
}

TEST(ServerDatabase, AFullDiskIsToldAsOne) {
    const support::TempDir folder;
    Database db(folder.path() / "full.db", false);
    // The page limit makes SQLite report a full database without filling a real disk. With its
    // default pages of 4096 bytes, eight hold 32,768 bytes, far less than the 100 rows of 1000
    // characters.
    db.script("CREATE TABLE lines (text TEXT); PRAGMA max_page_count = 8");
    EXPECT_THAT(
        [&] {
            for (int i = 0; i < 100; ++i) db.execute("INSERT INTO lines VALUES (?)", std::string(1000, 'x'));
        },
        testing::ThrowsMessage<std::exception>(
            testing::HasSubstr("the disk that holds the server's database " +
                               (folder.path() / "full.db").string() + " is full: free some space")));
}

TEST_F(ServerApi, OddRequestsAreRefusedAndAnOversizedAnswerIsAFault) {
    const ApiClient player = newPlayer();
    Json::Value deep;
    // Wraps the value in one more array on each pass, giving a hundred levels of nesting.
    for (int i = 0; i < 100; ++i) deep = arrayOf(std::array{deep});
    EXPECT_EQ(player.call("NoSuchAction").ret, ret::kUnknownAction);
    EXPECT_EQ(player.call("Login", deep).ret, ret::kRefused);
    // A shallow array gets past the check that refuses the deep one, and fails later for want of
    // an account.
    EXPECT_EQ(player.call("Login", arrayOf(std::array{1})).ret, ret::kUnknownAccount);

    run([](Context& context) {
        context.api.action(
            "Huge",
            [](const Call&) {
                return object({{"text", std::string(90'000, 'x')}});
            },
            Access::Public);
    });
    EXPECT_EQ(player.fetch("/api.php?action=Huge&param=null").status, 500);
    // Declared to the fixture because the status 500 above is intended.
    expectedFaults = 1;
}

TEST_F(ServerApi, AnswersCanBeScriptedAndRequestsAreRecorded) {
    const ApiClient player = newPlayer();
    const int gold = goldOf(player.uid);
    const Json::Value order = object({{"goods_id", 1}});
    server().script("ExchangeMoney", object({{"ret", 505}}));
    EXPECT_EQ(player.call("ExchangeMoney", order).ret, 505);
    server().script("ExchangeMoney", 503, "busy");
    EXPECT_EQ(player.fetch("/api.php?action=ExchangeMoney").body, "busy");
    // A scripted answer replaces the action itself, so neither call may have exchanged anything.
    EXPECT_EQ(goldOf(player.uid), gold);

    server().unscript("ExchangeMoney");
    EXPECT_TRUE(player.call("ExchangeMoney", order).ok());
    const auto requests = server().requests("ExchangeMoney");
    // Scripted calls are recorded like real ones: two scripted and one real. Asserted, since the
    // lines below read the last entry.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests.back().params, order);
    EXPECT_EQ(requests.back().uid, player.uid);
}

TEST_F(ServerApi, AHeldAnswerComesOnReleaseOrWhenTheServerStops) {
    const ApiClient player = newPlayer();
    // Two ways for a held answer to come free, tried in turn. Both look the server up when they
    // run, as the restart replaces it.
    const std::vector<Task> endings{[&] { server().release("HeartBeat"); }, [&] { restart(); }};
    for (const Task& end : endings) {
        server().hold("HeartBeat");
        // Runs on a thread of its own because the call does not return until the answer is let go.
        auto beat = std::async(std::launch::async, [&] { return player.call("HeartBeat"); });
        while (server().heldAnswers() == 0) std::this_thread::yield();
        // Another request gets through while the first is held, and the first must still be
        // waiting afterwards.
        EXPECT_TRUE(player.call("Update").ok());
        EXPECT_EQ(beat.wait_for(0s), std::future_status::timeout);
        end();
        EXPECT_TRUE(beat.get().ok());
    }
}

/// A request that comes a header line every two seconds.
class TrickledRequest {
public:
    TrickledRequest(asio::io_context& io, int port) : socket_(io) {
        socket_.connect({asio::ip::make_address(kLoopback), static_cast<asio::ip::port_type>(port)});
        // There is no blank line after the request line, so the request stays incomplete however
        // many header lines follow.
        asio::write(socket_, asio::buffer(std::string("GET /api.php?action=Update HTTP/1.1\r\n")));
        // Switched after the connect and the first write, which may block, so that reads from here
        // on return at once.
        socket_.non_blocking(true);
    }

    /// False once the server has answered or closed the connection.
    bool trickle() {
        std::array<char, 1> byte{};
        asio::error_code error;
        socket_.read_some(asio::buffer(byte), error);
        // Would-block means that the connection is open and silent. A byte, an end of stream or a
        // reset all mean that the server is done with it.
        if (error != asio::error::would_block) return false;
        asio::write(socket_, asio::buffer(std::string("X-Slow: 1\r\n")), error);
        return !error;
    }

private:
    asio::ip::tcp::socket socket_;
};

TEST_F(ServerApi, RequestsThatTrickleInAreDroppedAndHoldNobodyUp) {
    constexpr int kSlowRequests = 12, kMostLines = 15;
    const ApiClient player = newPlayer();
    asio::io_context io;
    std::vector<TrickledRequest> slow;
    slow.reserve(kSlowRequests);
    for (int i = 0; i < kSlowRequests; ++i) slow.emplace_back(io, server().port());
    // Sent once all the slow connections stand, so it would be stuck if each of them occupied a
    // worker.
    auto beat = std::async(std::launch::async, [&] { return player.call("HeartBeat"); });

    std::vector<bool> open(kSlowRequests, true);
    bool beaten = false;
    // Lasts 15 lines of two seconds at most, about 30 seconds, and ends early once the beat is
    // answered and every slow connection is closed.
    for (int line = 0; line < kMostLines && (!beaten || std::ranges::count(open, true) > 0); ++line) {
        std::this_thread::sleep_for(2s);
        // A connection found closed is not touched again, because the left side of the condition
        // is already false.
        for (int i = 0; i < kSlowRequests; ++i) open[i] = open[i] && slow[i].trickle();
        beaten = beat.wait_for(0s) == std::future_status::ready;
    }
    EXPECT_TRUE(beaten) << "the beat waited for the slow requests";
    EXPECT_THAT(open, testing::Each(false));
    // Closes what is left before waiting for the beat, so a server that was held up gets free and
    // the test fails instead of hanging.
    slow.clear();
    EXPECT_TRUE(beat.get().ok());
}

TEST_F(ServerApi, AnswersThatWaitHoldNobodyUp) {
    // More than the cores of any machine that runs this: none of them holds a thread.
    constexpr int kWaiting = 64;
    // Bounds the wait, so that a server that cannot hold all the answers fails the test rather
    // than stalling it.
    constexpr auto kGiveUp = 30s;
    const ApiClient player = newPlayer();
    server().hold("HeartBeat");
    std::vector<std::future<support::ApiReply>> beats;
    beats.reserve(kWaiting);
    for (int i = 0; i < kWaiting; ++i)
        beats.push_back(std::async(std::launch::async, [&] { return player.call("HeartBeat"); }));
    const auto start = std::chrono::steady_clock::now();
    while (server().heldAnswers() < kWaiting && std::chrono::steady_clock::now() - start < kGiveUp)
        std::this_thread::yield();
    const int held = server().heldAnswers();
    // Asked before the release, and only when all 64 are held; otherwise the call might itself
    // hang.
    const bool answered = held == kWaiting && player.call("Update").ok();
    // Comes before the expectations, because the destructor of a future from std::async waits for
    // its call to end.
    server().release("HeartBeat");
    EXPECT_EQ(held, kWaiting);
    EXPECT_TRUE(answered) << "while the beats waited";
    for (auto& beat : beats) EXPECT_TRUE(beat.get().ok());
}

// A connection that another has taken the login from, as when the account comes back on a new one or logs in
// with a newer key, waits for a login again as a new connection does, and is closed when none comes in time.
TEST_F(ServerApi, AConnectionThatLosesItsLoginIsClosedInTime) {
    options.loginDeadline = 300ms;
    // Two ways to lose a login: a second connection to the same service, and a newer key used on a
    // different service.
    const std::function<FramePeer(const ApiClient&)> replacements[] = {
        [&](const ApiClient& player) { return connect(player, "buzz"); },
        [&](const ApiClient& player) {
            FramePeer elsewhere(server(), "chat");
            elsewhere.logIn(player.uid,
                            run([&](Context& context) { return context.sessions.open(player.uid); }));
            return elsewhere;
        },
    };
    for (const auto& replace : replacements) {
        const ApiClient player = newPlayer();
        const FramePeer replaced = connect(player, "buzz");
        // Twice the deadline of 300 ms, so a connection that is still open is exempt because it is
        // logged in.
        std::this_thread::sleep_for(600ms);
        ASSERT_TRUE(replaced.isOpen()) << "logged in";
        const FramePeer replacing = replace(player);
        // More than three deadlines, ample for the replaced connection to be closed while the
        // replacing one stays.
        std::this_thread::sleep_for(1s);
        EXPECT_FALSE(replaced.isOpen());
        EXPECT_TRUE(replacing.isOpen());
    }
}

/// Takes the broadcast service over, to see what reaches its hooks.
class ServerFrames : public support::ServerTest {
protected:
    ServerFrames() {
        // The hooks hold their own share of the log. This class's members are destroyed before the
        // base part, so a hook that runs during its teardown would otherwise write to a dead
        // object.
        run([log = log](Context& context) {
            Service& service = context.service("buzz");
            service.onEarlyMessage = [log](Peer&, int cmd, JsonView) {
                log->push_back(fmt::format("early {}", cmd));
            };
            service.onLogin = [log](Peer&) { log->push_back("login"); };
            service.onClose = [log](int) { log->push_back("close"); };
            service.onMessage = [log, &service](Peer&, int cmd, JsonView message) {
                log->push_back(fmt::format("message {}", cmd));
                // Sends the message back to the service's connections, which lets a test see from
                // outside that it was handled.
                service.broadcast(message.raw());
            };
        });
    }

    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    ApiClient player = newPlayer();
};

TEST_F(ServerFrames, EveryServiceChecksTheKeyAndAnswersInItsOwnNumbers) {
    for (const std::string service :
         {"buzz", "caipiao", "wanren", "chat", "longhudou", "yuxiaxie", "hongbao", "table0"}) {
        FramePeer peer(server(), service);
        // The refusal must leave the connection usable, since the right key is tried on the same
        // one.
        peer.logIn(player.uid, "guess");
        EXPECT_THAT(peer.take().cmds(), ElementsAre(4002)) << service;
        peer.logIn(player.uid, player.skey);
        // Compares the first answer alone, because more frames may follow a login.
        EXPECT_EQ(peer.take().cmds().at(0), service == "table0" ? 4000 : 4001) << service;
    }
}

TEST_F(ServerFrames, HooksFollowThePlayerFromOneConnectionToTheNext) {
    FramePeer first(server(), "buzz");
    first.send(1003);
    first.logIn(player.uid, player.skey);
    first.send(1004);
    // Empties what has arrived so far, so that the check further down sees only what came after
    // the second login.
    first.take();

    FramePeer second = connect(player, "buzz");
    // The first connection has lost its login by now, so this message reaches the early hook.
    first.send(1005);
    EXPECT_THAT(second.ask(1006).cmds(), ElementsAre(4001, 1006));
    EXPECT_THAT(first.take().cmds(), IsEmpty());
    // Adds no line to the log: the close was already told when the second connection took over.
    first.close();
    server().dropConnections("buzz");
    EXPECT_FALSE(second.isOpen());
    EXPECT_THAT(*log, ElementsAre("early 1003", "login", "message 1004", "close", "login", "early 1005",
                                  "message 1006", "close"));
}

TEST_F(ServerFrames, FramesMayBeSplitJoinedOrRubbish) {
    FramePeer peer = connect(player, "buzz");
    // {"cmd":7}, scrambled with 0x5a by hand.
    for (const char byte : std::string("\x09\0\0\0\x21\x78\x39\x37\x3e\x78\x60\x6d\x27", 13))
        peer.write({byte});
    // Three frames in one write. The first two are no valid JSON and are skipped without ending
    // the connection, so 8 is still answered.
    peer.write(peer.frameOf("not json") + peer.frameOf(std::string(65'536, '[')) +
               peer.frameOf(R"({"cmd":8})"));
    peer.awaitHandled();
    EXPECT_THAT(peer.take().cmds(), ElementsAre(4001, 7, 8));
}

TEST_F(ServerFrames, ALengthOutOfRangeEndsTheConnection) {
    // Lengths of 0 and of 0x00010001 = 65,537, one more than the largest frame accepted in the
    // test above.
    for (const std::string& header : {std::string(4, '\0'), std::string("\x01\0\x01\0", 4)}) {
        FramePeer peer = connect(player, "buzz");
        peer.write(header);
        peer.awaitClosed();
    }
    EXPECT_THAT(*log, ElementsAre("login", "close", "login", "close"));
}

TEST_F(ServerFrames, APeerThatStopsReadingIsCutOff) {
    FramePeer peer = connect(player, "buzz");
    run([&](Context& context) {
        const Json::Value message = object({{"text", std::string(60'000, 'x')}});
        // Queues about 6,000,000 characters for a peer that never takes them, more than the server
        // is willing to keep.
        for (int i = 0; i < 100; ++i) context.service("buzz").send(player.uid, message);
    });
    peer.awaitClosed();
    EXPECT_THAT(*log, ElementsAre("login", "close"));
}

}  // namespace
}  // namespace standin
