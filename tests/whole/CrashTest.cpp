/// The server does nothing on its way out, so stopping it leaves on disk what a kill leaves.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "banker/BankerLayer.h"
#include "engine/base/Settings.h"
#include "lobby/Lobby.h"
#include "lobby/PreRoom.h"
#include "login/AccountStore.h"
#include "social/friends/ChatPacket.h"
#include "social/friends/FriendProtocol.h"
#include "support/Forked.h"
#include "support/GameTest.h"
#include "support/server/ApiClient.h"
#include "support/server/FramePeer.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/shapes/Loading.h"

namespace support {
namespace {

using standin::object;

// Stakes and refunds are measured against this sum, which every server test starts with.
constexpr int kGold = 500'000;

struct ServerCrashTest : GameTest {
    ServerCrashTest() {
        signIn();
        give(Item::Gold, kGold);
    }

    // The game keeps running for secondsDown without a server. The new server opens the same
    // folder, so it knows only what the old one had written to disk. After two seconds for
    // reconnecting, the player must be online on each of the listed links, or the checks that
    // follow would tell nothing about recovery.
    void crashAndRestart(float secondsDown) {
        stopServer();
        wait(secondsDown);
        startServer(serverFolder());
        wait(2);
        const int uid = model().uid;
        for (const char* link : {"buzz", "caipiao", "wanren", "chat", "longhudou", "yuxiaxie", "hongbao"}) {
            EXPECT_TRUE(server().run([&](standin::Context& context) {
                return context.service(link).isOnline(uid);
            })) << link;
        }
    }

    // The server's wallet must be right at once, while the client's copy has up to 12 seconds to
    // catch up.
    void expectGold(int gold) {
        EXPECT_EQ(owned(Item::Gold), gold);
        waitUntil([&] { return model().money == gold; }, 12);
    }
};

TEST_F(ServerCrashTest, InMidHandTheStakeComesBackAndThePlayerGetsANewSeat) {
    model().venueIndex = 0;
    director().show<PreRoom>();
    for (const char* button : {"room-ready01.png", "room-call01.png"}) {
        waitForPicture(button);
        press(button);
    }
    // Without a stake taken before the crash, the refund below would prove nothing.
    ASSERT_LT(owned(Item::Gold), kGold);
    crashAndRestart(0);
    waitForPicture("room-ready01.png", 5);
    EXPECT_EQ(owned(Item::Gold), kGold);
    EXPECT_EQ(model().ownSeat().money, kGold);
}

TEST_F(ServerCrashTest, InMidBetTheStakeComesBackAndTheGameGoesOn) {
    // Used before and after the crash, so it waits for an open betting round by itself. Its last
    // check needs a full purse beforehand, which expectGold(kGold) ensures for the second call.
    const auto bet = [this] {
        waitUntil([] {
            return model().longhu.infoReady && model().longhu.isBetting() && model().longhu.after > 10;
        });
        wait(1);
        tap(kLonghuGame.areaCenter(0));
        wait(0.5f);
        EXPECT_LT(owned(Item::Gold), kGold);
    };
    Longhu::scene();
    bet();
    crashAndRestart(3);
    expectGold(kGold);
    bet();
}

TEST_F(ServerCrashTest, InMidPurchaseTheGoldIsBoughtOnceAndTheScreenIsFreed) {
    const JsonView package = gameConfig()["goodses"][std::min(8, gameConfig()["goodses"].size()) - 1];
    // Diamonds for two purchases tell the outcomes apart: with a price of 100 the player has 200,
    // and 100 must remain. A purchase made twice would leave 0, a lost one 200.
    give(Item::Diamonds, 2 * package["rmb"].asInt());
    // The held answer goes down with the server, so the spinner has to end without it.
    server().hold("ExchangeMoney");
    QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
    slide();
    press("quick-buy01.png");
    crashAndRestart(3);
    EXPECT_EQ(find<Loading>(), nullptr);
    EXPECT_EQ(owned(Item::Diamonds), package["rmb"].asInt());
    expectGold(kGold + package["money"].asInt() + package["give_money"].asInt());
}

TEST(ClientCrashTest, AKillWhileWritingLeavesEachFileWhole) {
    const TempDir folder;
    const std::string history(200'000, 'x');
    // Both processes call this. Opening anew makes the reader take the values from disk and not
    // from its own memory.
    const auto openFiles = [&] {
        installHost<FakeHost>(folder.path());
        settings().open(folder.path() / "settings");
    };
    const auto writeFiles = [&] {
        storeAccount({"player", "secret"});
        settings().set("bgMusic", 0.25);
        settings().flush();
        Utils::preMkdirOfChat(1);
        Utils::putChatToFile(1, 2, history);
    };

    for (int round = 0; round < 20; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        // The child completes one round of writes before it closes its end of the pipe, so every
        // file exists when the parent starts reading. It then writes without pause until it is
        // killed.
        const pid_t writer = fork();
        if (writer == 0) {
            openFiles();
            writeFiles();
            close(started[1]);
            for (;;) writeFiles();
        }
        // The parent has to close its own write end first; otherwise the read would never see the
        // end of the pipe and would block. No byte is ever sent, so a result of 0 is the signal.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // Reading beside the writer also moves the kill to another point of its loop each time.
        openFiles();
        for (int i = 0; i < round; ++i) EXPECT_EQ(Utils::getChatFromFile(1, 2).size(), history.size());
        // SIGKILL can't be caught, so the writer gets no chance to finish a file. Waiting for it
        // makes sure that it has ended before the files are judged.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        openFiles();
        EXPECT_EQ(loadAccount().account.value_or(Account()).password, "secret");
        EXPECT_EQ(settings().getDouble("bgMusic"), 0.25);
        EXPECT_EQ(Utils::getChatFromFile(1, 2).size(), history.size());
    }
    // No fixture stands behind this test, so it takes down the singletons that openFiles() set up.
    destroySingletons();
}

struct ClientKillTest : GameTest {
    /// The game, in a process of its own and in real time, up to the moment it is about to acknowledge a
    /// line.
    [[noreturn]] void playUntilTheAcknowledgement(const Channel& go, const Channel& told) {
        // Nothing may leave this function in the forked child, or the child would go on running
        // the parent's tests. Hence the catch-all and _exit, which also skips the exit handlers
        // inherited from the parent.
        try {
            // The server starts only after the fork, so the game waits for the word before
            // launching. An empty message means that no word came.
            if (go.hear().empty()) _exit(1);
            launch();
            connection(Connection::FriendChat).observeSent([&told](JsonView message) {
                if (message["cmd"].asInt() != static_cast<int>(FriendCmd::CLIENT_CHAT_ACK_REQ)) return;
                // The sleep stops the game inside the observer, before the acknowledgement has
                // gone out. Its 60 seconds are a bound, after which the child ends by itself.
                told.say("acknowledging");
                sleep(60);  // the test kills the process here
                _exit(1);
            });
            waitFor<Lobby>(30);
            wait(1);
            told.say(fmt::format("{} {}", model().uid, model().skey));
            // The condition never holds; the wait just keeps the game running so that it can
            // receive the chat line.
            waitUntil([] { return false; });
        } catch (...) {
        }
        _exit(2);
    }
};

TEST_F(ClientKillTest, ALineStoredJustBeforeAKillIsAcknowledgedAfterwardsAndKeptOnce) {
    // The server runs in this process and the game in another, which is forked before the server has threads.
    stopServer();
    // fork() copies only the calling thread, so a lock held by another thread would stay locked in
    // the child for good.
    ASSERT_EQ(threadsOfThisProcess(), 1);
    const Channel go, told;
    const pid_t forked = fork();
    if (forked == 0) playUntilTheAcknowledgement(go, told);
    Child game(forked);
    startServer(serverFolder());
    go.say("go");

    // The test acts for the player with the uid and key that the game passed on after signing in.
    ApiClient me(server());
    std::istringstream(told.hear()) >> me.uid >> me.skey;
    ASSERT_NE(me.uid, 0);
    ApiClient pal(server());
    // The two accounts become friends by request and consent before the friend sends the line.
    pal.adopt(pal.callSigned("AutoRegister", object({{"device", "pal"}})));
    ASSERT_TRUE(pal.call("FriendRequest", object({{"fuid", me.uid}, {"gift_id", 1}})).ok());
    const int request = me.call("FriendRequestList")["fqlist"][0]["id"].asInt();
    ASSERT_TRUE(me.call("FriendCheck", object({{"qid", request}, {"status", 1}})).ok());
    FramePeer palsChat(server(), "chat");
    palsChat.logIn(pal.uid, pal.skey);
    palsChat.send(1003, object({{"dstuid", me.uid}, {"msg", "在吗？来一局"}}));

    EXPECT_EQ(told.hear(), "acknowledging");
    game.kill();
    const auto history = [&] {
        std::vector<std::string> lines;
        for (const ChatEntry& entry : ChatPacket(me.uid, pal.uid).getChat()) lines.push_back(entry.msg);
        return lines;
    };
    const auto taken = [&] {
        return server().run([&](standin::Context& context) {
            return context.db.number("SELECT taken FROM chat_lines WHERE owner = ? AND other = ?", me.uid,
                                     pal.uid);
        });
    };
    // This is the state the kill must leave: the line is in the client's history, but the server
    // doesn't count it as taken.
    EXPECT_THAT(history(), testing::ElementsAre("在吗？来一局"));
    EXPECT_EQ(taken(), 0);

    useDevice();
    signIn();
    ASSERT_EQ(model().uid, me.uid);
    wait(1);
    // Signing in again brings the acknowledgement, once, and the history still holds a single copy
    // of the line.
    EXPECT_THAT(history(), testing::ElementsAre("在吗？来一局"));
    EXPECT_THAT(sent(Connection::FriendChat, FriendCmd::CLIENT_CHAT_ACK_REQ), testing::SizeIs(1));
    EXPECT_EQ(taken(), 1);
}

}  // namespace
}  // namespace support
