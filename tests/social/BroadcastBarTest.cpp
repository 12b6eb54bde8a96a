/*
 * Tests the lobby's broadcast bar: sending a line, leaving the input by a tap elsewhere, scrolling
 * a wide line, and filtering by channel. say() drives the bar as a player does, while push()
 * delivers lines from the server. Shown texts, the broadcast history and the gold tell whether a
 * line went out or came in. The history already holds a welcome line after signIn(), which the
 * expected sizes include.
 */
#include "core/Config.h"
#include "engine/input/TextInput.h"
#include "lobby/Lobby.h"
#include "net/HttpAgent.h"
#include "social/broadcast/Buzz.h"
#include "social/broadcast/LabaTimer.h"
#include "support/GameTest.h"

namespace support {
namespace {

using standin::object;

struct BroadcastBarTest : GameTest {
    void say(std::string_view text) {
        press("common-laba.png");
        pressText("点击此处输入");
        type(text);
        enter();
        wait(0.5f);
    }
};

TEST_F(BroadcastBarTest, AnOwnLineIsShownOncePaidForAndARefusalIsTold) {
    signIn();
    const int least = gameConfig()["buzz_min_money"].asInt();
    // Exactly the minimum: enough for one line, and too little for a second once the first is paid
    // for.
    give(Item::Gold, least);
    say("大家好");
    EXPECT_EQ(model().money, least - gameConfig()["buzz_money"].asInt());
    EXPECT_EQ(model().broadcastHistory.size(), 2u) << "the welcome and the own line";
    waitForText("大家好", 20);

    press("common-laba.png");
    EXPECT_EQ(lastToast(), "您的金币少于2万不能发言");
    // Raises only the device's figure, so the bar opens again and the refusal has to come from the
    // server.
    model().money.setOnDevice(least);
    say("再说一句");
    EXPECT_EQ(lastToast(), "广播发送失败");
}

TEST_F(BroadcastBarTest, ATapAwayWhileTypingClosesTheInputAndSendsNothing) {
    signIn();
    // With enough gold to speak, an accidental send would go through and be noticed below.
    give(Item::Gold, gameConfig()["buzz_min_money"].asInt());
    const int gold = model().money;
    const Node& lobby = *find<Lobby>();
    // On the bar's own title strip, on a lobby button, and on the open lobby.
    for (const Point away : {find<Buzz>()->child(12)->worldBox().center(),
                             lobby.child(Lobby::Tag::Help)->worldBox().center(), lobby.center()}) {
        press("common-laba.png");
        pressText("点击此处输入");
        type("这一句不该发出去");
        tap(away);
        wait(0.5f);
        EXPECT_FALSE(textInput().isActive());
        EXPECT_FALSE(showsText("点击此处输入"));
        EXPECT_FALSE(showsText("这一句不该发出去"));
    }
    EXPECT_TRUE(find<Lobby>()) << "the bar took the taps";
    // Gives a late request time to show up before its absence is checked.
    wait(1);
    EXPECT_THAT(sent(Connection::Broadcast, LabaCmd::CLIENT_BUZZ_REQ), testing::IsEmpty());
    EXPECT_EQ(owned(Item::Gold), gold);
    EXPECT_EQ(model().money, gold);
    EXPECT_EQ(model().broadcastHistory.size(), 1u) << "the welcome alone";
}

TEST_F(BroadcastBarTest, AWideLineScrollsOutAndIsFollowedByTheMarquee) {
    signIn();
    push("buzz", object({{"cmd", 4003},
                         {"type", 1},
                         {"uid", 10001},
                         {"vlevel", 100},
                         {"name", "甲"},
                         {"str", std::string(50, 'W')}}));
    waitForText("甲：", 15);
    // The marquee's first line may become current only after the wide line has scrolled out.
    waitUntil([] { return model().currentBroadcast.text == gameConfig()["marquee_info"][0].asString(); }, 25);
}

TEST_F(BroadcastBarTest, TheDefaultChannelDropsSystemLinesOnly) {
    // Set before signIn(), so the channel is in force when the first lines arrive.
    config().channel_id = kDefaultChannel;
    signIn();
    for (const int type : {0, 1})
        push("buzz", object({{"cmd", 4003}, {"type", type}, {"uid", 10001}, {"str", "行"}}));
    wait(0.5f);
    // The welcome and the line of type 1; the one of type 0 was dropped.
    ASSERT_EQ(model().broadcastHistory.size(), 2u);
    EXPECT_EQ(model().broadcastHistory.getList().back().type, 1);
}

}  // namespace
}  // namespace support
