/*
 * Tests the world page and the friends' chat against a scripted server, with bots or a second
 * signed-in player at the other end. A line travels from say() or push() over the connection into
 * a history kept per pair of players, and ChatPacket gives that history back. The later tests
 * damage, hide or fill the history files to pin down what must survive and what may be
 * acknowledged. hear() and wait() separate the steps, so the expected number of lines often
 * depends on whether a bot's answer has had time to arrive.
 */
#include "social/SocialFixture.h"
#include "social/broadcast/BuzzScene.h"
#include "social/friends/ChatPacket.h"
#include "social/friends/FriendProtocol.h"
#include "support/Obstacles.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kBot = standin::Bots::kFirstUid;

class FriendsTest : public SocialFixture {
protected:
    // Sent as a direct call, not through the screens. The fatal assertion leaves only this helper,
    // so the calling test goes on after a failure.
    void askToBeFriends(int uid) {
        ASSERT_TRUE(call("FriendRequest", object({{"fuid", std::to_string(uid)}, {"gift_id", 1}})).ok());
    }
    // The closing hear() lets the friend list and the history sync come in before a test speaks.
    void openChat() {
        hear();
        act("lobby-friend01.png");
        act("buzz-friend02.png");
        hear();
    }
    void say(std::string_view text) {
        fill(0, text);
        act("common-send01.png");
    }
    // Asks a new ChatPacket for the player signed in at that moment. The result includes lines
    // kept only for the run, so it does not prove that anything is on disk; the tests about
    // storage read the file itself.
    static std::vector<std::string> historyWith(int peer) {
        std::vector<std::string> lines;
        for (const ChatEntry& entry : ChatPacket(model().uid, peer).getChat()) lines.push_back(entry.msg);
        return lines;
    }
    std::vector<Json::Value> sentOf(FriendCmd command) { return sent(Connection::FriendChat, command); }
};

TEST_F(FriendsTest, TheWorldPageSendsAndFollowsTheBroadcast) {
    give(Item::Gold, 1'000'000);
    hear();
    act("common-bg.png");
    say("a");
    EXPECT_EQ(lastToast(), "内容必须大于2个字符");
    say("大家好，一起来玩牌");
    // Paid for once: the line that was too short cost nothing.
    EXPECT_EQ(owned(Item::Gold), 1'000'000 - gameConfig()["buzz_money"].asInt());
    push("buzz", object({{"cmd", 4003}, {"type", 1}, {"uid", kBot}, {"name", "老王"}, {"str", "马上就来"}}));
    hear();
    EXPECT_TRUE(showsText("大家好，一起来玩牌") && showsText("马上就来"));
    shot("world.png");
    act("common-close01.png");
    EXPECT_FALSE(find<BuzzScene>());
}

TEST_F(FriendsTest, TwoPlayersBecomeFriendsAndAnOfflineMessageArrivesOnce) {
    const int first = model().uid;
    signInOn(2);
    const int second = model().uid;
    // The request waits on the server until the first player signs in again below.
    askToBeFriends(first);

    signInOn(1);
    const int gold = owned(Item::Gold);
    openChat();
    say("有人吗");
    // A request that has not been accepted does not yet make a friend to talk to.
    EXPECT_EQ(lastToast(), "没有好友可以聊天");
    act("buzz-friend-inform01.png");
    shot("requests.png");
    act("buzz-friend-inform-ok01.png");
    EXPECT_TRUE(showsText("已同意"));
    EXPECT_GT(owned(Item::Gold), gold);
    act("buzz-friend-chat01.png");
    say("你好，朋友");
    EXPECT_TRUE(showsText("离线中") && showsText("你好，朋友"));

    // The second start syncs again, and the message fetched by the first must not be stored twice.
    for (int start = 0; start < 2; ++start) {
        signInOn(2);
        openChat();
        EXPECT_THAT(historyWith(first), ElementsAre("你好，朋友"));
    }
    say("晚上一起打牌吧，我在初级场等你，不见不散！");
    shot("chat.png");

    signInOn(1);
    openChat();
    // The own line from before and the answer fetched by this sync.
    EXPECT_THAT(historyWith(second), SizeIs(2));
    act("buzz-friend-delete-btn01.png");
    EXPECT_TRUE(showsText("xx") && showsText(fmt::format("你是否删除ID号为{}的聊天记录", second)));
    confirm();
    EXPECT_THAT(historyWith(second), IsEmpty());
    EXPECT_FALSE(showsText("你好，朋友"));
}

TEST_F(FriendsTest, MessagesGoToTheFriendWhoseConversationIsShown) {
    askToBeFriends(kBot);
    askToBeFriends(kBot + 1);
    openChat();
    pressText(fmt::format("ID: {}", kBot + 1));
    say("第二位");
    wait(5);
    // The line and the bot's answer, whose wording is left open.
    EXPECT_THAT(historyWith(kBot + 1), ElementsAre("第二位", testing::_));
    shot("bots.png");

    act("buzz-friend-refresh01.png");
    EXPECT_FALSE(showsText("第二位"));
    hear();
    say("第一位");
    // The refresh has gone back to the first friend. There is no wait for a bot here, so the own
    // line stands alone.
    EXPECT_THAT(historyWith(kBot), ElementsAre("第一位"));
}

TEST_F(FriendsTest, ADeletedFriendStaysDeletedWhenTheNextLoadFails) {
    askToBeFriends(kBot);
    askToBeFriends(kBot + 1);
    openChat();
    say("再见");
    wait(5);
    act("buzz-friend-list01.png");
    shot("friends.png");
    // The topmost entry is the first bot; deleting the friend also deletes the history with it.
    act("buzz-friend-delete01.png", 0);
    confirm();
    EXPECT_THAT(historyWith(kBot), IsEmpty());

    // With the load refused, the page shows the friends it still has, and the deleted one must not
    // be among them.
    refuse("FriendList");
    act("buzz-friend-chat01.png");
    EXPECT_EQ(lastToast(), "玩家列表获取错误");
    EXPECT_FALSE(showsText(fmt::format("ID: {}", kBot)));
    EXPECT_TRUE(showsText(fmt::format("ID: {}", kBot + 1)));
}

TEST_F(FriendsTest, AMessageThatCannotBeWrittenIsNotAcknowledged) {
    hear();
    const Json::Value line = object({{"cmd", 4005}, {"uid", kBot}, {"time", 7}, {"msg", "在吗"}});
    // With the folder gone the line cannot be written, and an acknowledgement would tell the
    // server that it had been kept.
    std::filesystem::remove_all(std::filesystem::path(Utils::getPathOfGame()) / "chats");
    push("chat", line);
    hear();
    EXPECT_THAT(sentOf(FriendCmd::CLIENT_CHAT_ACK_REQ), IsEmpty());
    Utils::preMkdirOfChat(model().uid);
    // The same line again: the failed attempt must not make it count as already stored.
    push("chat", line);
    hear();
    EXPECT_THAT(sentOf(FriendCmd::CLIENT_CHAT_ACK_REQ), SizeIs(1));
}

TEST_F(FriendsTest, LinesThatCannotBeStoredAreShownForTheRunAndStoredWhenTheyCanBe) {
    askToBeFriends(kBot);
    const std::filesystem::path chats =
        std::filesystem::path(Utils::getPathOfGame()) / "chats" / std::to_string(model().uid);
    const std::filesystem::path history = chats / fmt::format("{}.json", kBot);
    // Two ways to make writing fail: the parent folder is no folder, or the file's own name is
    // taken by one.
    const std::pair<const char*, std::function<void()>> stagings[] = {
        {"the chats folder is a file",
         [&] {
             std::filesystem::remove_all(chats);
             ASSERT_TRUE(Utils::putStrToFile(chats, ""));
         }},
        {"the history is a folder",
         [&] {
             std::filesystem::remove_all(chats);
             std::filesystem::create_directories(history);
         }},
    };
    for (const auto& [staging, stage] : stagings) {
        SCOPED_TRACE(staging);
        // Signs in afresh for the second staging too, so that nothing kept for the first run is
        // carried over.
        signInOn(1);
        stage();
        openChat();
        const std::size_t before = historyWith(kBot).size();  // what the server sent again
        say("存不下的话");
        hear();
        EXPECT_TRUE(showsText("存不下的话"));
        wait(5);
        EXPECT_THAT(historyWith(kBot), SizeIs(before + 2)) << "the answer is shown too";
        say("第二句");
        wait(5);
        EXPECT_TRUE(showsText("第二句"));
        // Two own lines and two answers, none of them on disk.
        EXPECT_THAT(historyWith(kBot), SizeIs(before + 4));
        shot("unsaved-chat.png");
        EXPECT_THAT(toasts(), ElementsAre(HasSubstr("聊天记录无法保存"))) << "told once";
        EXPECT_FALSE(std::filesystem::is_regular_file(history));

        // Clears the obstacle. The next line's write must then bring along those that were
        // waiting.
        std::filesystem::remove_all(chats);
        Utils::preMkdirOfChat(model().uid);
        say("第三句");
        hear();
        const auto stored = parseJson(readFile(history).value_or("")).value_or(Json::Value());
        // The four lines from before plus the third own line, counted before the bot answers it.
        EXPECT_EQ(stored["data"].size(), before + 5) << "everything of the run is stored with it";
    }
}

TEST_F(FriendsTest, AHistoryThatCouldBeReadIsNeverShorterAfterAWrite) {
    askToBeFriends(kBot);
    const std::filesystem::path history = Utils::chatFilePath(model().uid, kBot);
    const std::filesystem::path kept = history.parent_path() / "kept";
    // Reads the file and not ChatPacket, so unsaved lines do not count. A missing, unreadable or
    // broken file gives an empty list.
    const auto stored = [&] {
        const auto file = parseJson(readFile(history).value_or("")).value_or(Json::Value());
        std::vector<std::string> lines;
        for (const Json::Value& entry : file["data"]) lines.push_back(entry["msg"].asString());
        return lines;
    };
    ASSERT_TRUE(ChatPacket(model().uid, kBot).putChat(std::vector(8, ChatEntry{.ts = 5, .msg = "旧"})));
    // JSON cut off in the middle of a string, so it can be read but not parsed.
    const std::string damage = R"({"data": [{"msg": "半)";
    // The turns run in this order and build on each other: what one hides, the next gives back.
    // The damage comes last, when the file is in its place again.
    const std::pair<const char*, std::function<void()>> turns[] = {
        {"hidden by a folder",
         [&] {
             std::filesystem::rename(history, kept);
             std::filesystem::create_directory(history);
         }},
        {"given back",
         [&] {
             std::filesystem::remove(history);
             std::filesystem::rename(kept, history);
         }},
        {"hidden by a pipe",
         [&] {
             std::filesystem::rename(history, kept);
             place(Obstacle::Pipe, history);
         }},
        {"given back",
         [&] {
             std::filesystem::remove(history);
             std::filesystem::rename(kept, history);
         }},
        {"damaged", [&] { ASSERT_TRUE(replaceFile(history, damage)); }},
    };
    openChat();
    int said = 0;
    for (const auto& [turn, stage] : turns) {
        SCOPED_TRACE(turn);
        stage();
        const std::vector<std::string> before = stored();  // none when it cannot be read
        say(fmt::format("第{}句", ++said));
        wait(5);
        EXPECT_TRUE(showsText(fmt::format("第{}句", said)));
        const std::vector<std::string> after = stored();
        // Nothing could be read before this turn, so there is nothing to compare.
        if (before.empty()) continue;
        ASSERT_GE(after.size(), before.size());
        // The old lines must be the beginning of the new ones; lines held back while the file was
        // hidden may only follow them.
        EXPECT_EQ(std::vector(after.begin(), after.begin() + std::ssize(before)), before)
            << "what the file held is still there, in its order";
    }
    // After the damage the file starts anew with the fifth line and its answer.
    EXPECT_THAT(stored(), ElementsAre(fmt::format("第{}句", said), testing::_)) << "and its answer";
    std::vector<std::string> keptAside;
    for (const auto& entry : std::filesystem::directory_iterator(history.parent_path())) {
        if (entry.path().filename().string().starts_with(history.filename().string() + ".damaged-"))
            keptAside.push_back(readFile(entry.path()).value_or("(unreadable)"));
    }
    // The broken content is moved aside unchanged, and exactly once: the folder and the pipe leave
    // no such copy.
    EXPECT_THAT(keptAside, ElementsAre(damage));
}

TEST_F(FriendsTest, AHistoryOfMoreThanNinetyStartsAnewAtTheSync) {
    askToBeFriends(kBot);
    askToBeFriends(kBot + 1);
    // 90 and 91 lines lie on either side of the limit.
    ChatPacket(model().uid, kBot).putChat(std::vector(90, ChatEntry{.ts = 5, .msg = "旧"}));
    ChatPacket(model().uid, kBot + 1).putChat(std::vector(91, ChatEntry{.ts = 5, .msg = "旧"}));
    openChat();
    const auto requests = sentOf(FriendCmd::CLIENT_CHAT_RECORED_REQ);
    ASSERT_THAT(requests, SizeIs(2));
    // The kept history asks for what came after its newest line, at time 5. The other has been
    // emptied and asks from 0.
    EXPECT_EQ(requests[0]["last_time"], 5);
    EXPECT_EQ(requests[1]["last_time"], 0);
    EXPECT_THAT(historyWith(kBot), SizeIs(90));
    EXPECT_THAT(historyWith(kBot + 1), IsEmpty());
}

TEST_F(FriendsTest, ALineThatIsStoredAlreadyIsAcknowledgedAndNotStoredAgain) {
    hear();
    const auto line = [](int time, std::string_view text) {
        return object({{"uid", kBot}, {"name", "老王"}, {"time", time}, {"msg", std::string(text)}});
    };
    const auto come = [&](int time, std::string_view text) {
        Json::Value message = line(time, text);
        message["cmd"] = 4005;
        push("chat", message);
        hear();
    };
    // A line is the same only if time and text both match. The second of these is a repeat; the
    // third differs in time and the fourth in text, so both are stored.
    come(7, "在吗");
    come(7, "在吗");
    come(8, "在吗");
    come(7, "在吗？");
    // A batch as a sync brings it: its first record is stored already, its second is new.
    Json::Value records = object({{"cmd", 4010}, {"uid", model().uid}, {"dstuid", kBot}});
    for (const auto& [time, text] : {std::pair(7, "在吗"), {9, "来打牌"}})
        records["msg"].append(line(time, text));
    push("chat", records);
    hear();

    EXPECT_THAT(historyWith(kBot), ElementsAre("在吗", "在吗", "在吗？", "来打牌"));
    std::vector<int> acknowledged;
    for (const Json::Value& ack : sentOf(FriendCmd::CLIENT_CHAT_ACK_REQ))
        acknowledged.push_back(ack["time"].asInt());
    // Four single lines give four acknowledgements, the repeat included. The batch of two gives
    // one, with its last time, 9.
    EXPECT_THAT(acknowledged, ElementsAre(7, 7, 8, 7, 9));
}

TEST_F(FriendsTest, NoLineIsLostWhileAHistoryIsSynchronised) {
    askToBeFriends(kBot);
    askToBeFriends(kBot + 1);
    // One history that the sync keeps and one that it empties, since a line arriving meanwhile
    // could be lost in either.
    ChatPacket(model().uid, kBot).putChat(std::vector(90, ChatEntry{.ts = 5, .msg = "旧"}));
    ChatPacket(model().uid, kBot + 1).putChat(std::vector(91, ChatEntry{.ts = 5, .msg = "旧"}));
    const auto come = [&](int from, std::string_view text) {
        push("chat", object({{"cmd", 4005}, {"uid", from}, {"time", 9}, {"msg", std::string(text)}}));
    };
    // The sync waits for the friend list, so holding it back fixes the moment at which the sync
    // starts. The steps of openChat() are written out because its closing hear() is not wanted
    // here.
    server().hold("FriendList");
    hear();
    act("lobby-friend01.png");
    act("buzz-friend02.png");
    // A busy link: the lines wait behind these on the device while the sync goes out and is answered.
    for (int i = 0; i < 20; ++i)
        push("chat", object({{"cmd", 4008}, {"status", Json::Value(Json::arrayValue)}}));
    come(kBot, "在吗");
    come(kBot + 1, "在吗");
    server().release("FriendList");
    wait(4);
    // Makes sure that both syncs really went out; without them the checks below would prove
    // nothing.
    ASSERT_THAT(sentOf(FriendCmd::CLIENT_CHAT_RECORED_REQ), SizeIs(2));

    const std::vector<std::string> shorter = historyWith(kBot);
    // The 90 old lines and the new one. Passing the limit this way does not empty the history.
    EXPECT_THAT(shorter, SizeIs(91));
    EXPECT_EQ(shorter.back(), "在吗");
    // The old lines are gone, but the one that came during the sync has outlived the emptying.
    EXPECT_THAT(historyWith(kBot + 1), ElementsAre("在吗"));
    // Has the same time, 9, as the line before it, so only the text tells them apart.
    come(kBot + 1, "还在吗");
    hear();
    EXPECT_THAT(historyWith(kBot + 1), ElementsAre("在吗", "还在吗"));
    // One for each of the three lines that were pushed.
    EXPECT_THAT(sentOf(FriendCmd::CLIENT_CHAT_ACK_REQ), SizeIs(3));
}

}  // namespace
}  // namespace support
