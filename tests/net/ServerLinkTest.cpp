/*
 * Runs a server link against a TCP peer on the local host and checks login, dispatch,
 * reconnection, resynchronisation and the countdown. The link works in scheduler ticks while
 * responses queue up on the connection, so a test first awaits the responses it counts on and then
 * ticks. Link records what reaches its handlers, and the tests read those records.
 */
#include "net/ServerLink.h"

#include "core/MiscValue.h"
#include "net/NetTest.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

struct Link : ServerLink {
    // The base gets the addresses of members that are not initialised yet, so its constructor may
    // store them but not read through them.
    Link() : ServerLink({Connection::Longhu, true, &after, &resyncWanted}) {}

    void handler_cmd(JsonView message) override { commands.push_back(message["cmd"].asInt()); }
    void onResync() override { ++resyncs; }

    int after = 0;
    bool resyncWanted = false;
    std::vector<int> commands;
    int resyncs = 0;
};

class ServerLinkTest : public NetTest {
protected:
    ServerLinkTest() {
        api().setGameConfig(
            json(fmt::format(R"({{"longhudou_ip": "127.0.0.1", "longhudou_port": {}}})", server.port())));
        link.emplace().startScheduler();
    }

    void advanceWorld(std::chrono::microseconds) override {
        awaitThat([&] { return !client.traffic().busy; });
    }

    void tick(int times = 1) { wait(ServerLink::kPollInterval * times); }

    void awaitResponses(std::size_t count) {
        awaitThat([&] { return client.traffic().responses == count; });
    }

    /// Takes the ticks that connect, log in, and see the login confirmed.
    PeerLine expectLogin() {
        tick(3);
        PeerLine line = server.accept();
        EXPECT_EQ(line.readMessage(), json(R"({"cmd": 1001, "uid": 7, "skey": "abc"})"));
        return line;
    }

    TcpPeer server;
    ComTcpClient& client = connection(Connection::Longhu);
    std::optional<Link> link;
};

TEST_F(ServerLinkTest, TakesOneResponseATickAndDropsWhatDoesNotParse) {
    PeerLine line = expectLogin();
    for (const std::string& text :
         std::vector<std::string>{R"({"cmd": 1})", "plain text", std::string(60'000, '['), R"({"cmd": "x"})",
                                  "[2]", R"({"cmd": 3})"}) {
        line.writeMessage(text);
    }
    awaitResponses(6);
    // Three ticks take three responses, of which only the first parses. The next three give 0 for
    // a command that is text, 0 for an array without one, and 3.
    tick(3);
    EXPECT_THAT(link->commands, ElementsAre(1));
    tick(3);
    EXPECT_THAT(link->commands, ElementsAre(1, 0, 0, 3));
}

TEST_F(ServerLinkTest, LogsInAgainAtItsFirstAddressAfterALossAndAfterANewLogin) {
    expectLogin().abort();
    // With the configuration emptied, the second login can only reach the peer at an address that
    // the link has kept.
    api().setGameConfig({});
    awaitResponses(1);
    PeerLine second = expectLogin();

    link->startScheduler();
    PeerLine third = expectLogin();
    second.awaitClose();

    link->stopScheduler();
    third.writeMessage(R"({"cmd": 1})");
    awaitResponses(1);
    tick(2);
    EXPECT_TRUE(link->commands.empty());
}

TEST_F(ServerLinkTest, ResynchronisingDropsTheBacklogAndAsksForTheFullState) {
    PeerLine line = expectLogin();
    line.writeMessage(R"({"cmd": 1})");
    awaitResponses(1);
    link->resyncWanted = true;
    tick(4);
    EXPECT_EQ(line.readMessage(), json(R"({"cmd": 1003, "flag": 1})"));
    EXPECT_EQ(link->resyncs, 1);
    EXPECT_TRUE(link->commands.empty());
}

TEST_F(ServerLinkTest, FollowsTheWallClockWithoutMakingUpForABreak) {
    link->after = 4;
    wait(2.5);
    EXPECT_EQ(link->after, 2);
    // Seven minutes pass at once, yet the countdown only drops from 2 to 1.
    passTime(std::chrono::minutes(7));
    tick();
    EXPECT_EQ(link->after, 1);
    // Time zones differ by whole quarter hours, so the minute modulo 15 is the same in all of
    // them.
    EXPECT_EQ(miscValue().min % 15, 7) << "whatever the time zone";
    wait(3);
    EXPECT_EQ(link->after, 0);
}

}  // namespace
}  // namespace cardhall
