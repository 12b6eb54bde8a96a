/*
 * Tests red packets from the player's side: the form that sends them, the list that offers them
 * and the dialog that shows what a grab won. Some tests let the test server answer, while others
 * push numbered messages straight to the client to produce refusals and other players' packets. A
 * link takes one message a tick, so a test calls hear() or waits before it looks at the screen.
 * The scope code in "pos" decides which packets a client lists, and model().redSendList shows the
 * result.
 */
#include "banker/BankerLayer.h"
#include "social/SocialFixture.h"
#include "social/redpacket/RedGetUI.h"
#include "social/redpacket/RedSendUI.h"
#include "social/redpacket/RedTimer.h"
#include "support/server/FramePeer.h"

namespace support {
namespace {

constexpr int kGold = 100'000;

class RedPacketTest : public SocialFixture {
protected:
    // The gold comes after the sign-in, as it goes to the player who is signed in, and one tick
    // lets the client hear of it.
    void SetUp() override {
        signIn();
        give(Item::Gold, kGold);
        hear();
    }
    // The first press opens the list, the second the form on top of it. The form's own send button
    // has the same picture, which is why send() presses it again.
    void openForm() {
        act("lobby-red01.png");
        act("red-send01.png");
    }
    void send(std::string_view shares, std::string_view gold) {
        fill(0, shares);
        fill(1, gold);
        act("red-send01.png");
    }
    void tapOutside() { tap({10, 360}); }
    // Pushes a packet to the client alone, from another player. The server has no part in it, so
    // grabbing it needs a pushed answer too.
    void announce(int id, int pos) {
        push("hongbao", object({{"cmd", 4006},
                                {"redpacket_id", id},
                                {"uid", 10'001},
                                {"name", "老王"},
                                {"message", "赢了一把大的，见者有份，大家快来抢红包啊"},
                                {"total_value", 500},
                                {"nums", 5},
                                {"pos", pos}}));
        wait(0.2f);
    }
    std::vector<Json::Value> sentOf(RedCmd command) { return sent(Connection::RedPacket, command); }
    // Needs at least one packet to have been sent, as back() on an empty list is undefined.
    Json::Value lastPacket() { return sentOf(RedCmd::CLIENT_SEND_RED_PACKET_REQ).back(); }
};

TEST_F(RedPacketTest, IsSentGrabbedAndThenStamped) {
    announce(1, location::kLobby);
    openForm();
    shot("red-form.png");
    send("3", "30000");
    EXPECT_EQ(lastToast(), "发送红包成功！");
    EXPECT_EQ(lastPacket()["message"], "恭喜发财，大吉大利！");
    EXPECT_FALSE(find<RedSendUI>() || isWaiting());

    // The player's own packet is the one on the right; the announced one is on the left.
    act("red-tip-right.png");
    waitForText("共抢到");
    wait(0.5f);
    shot("red-won.png");
    // The sender may grab from the own packet: 100,000 - 30,000 leaves 70,000, plus the share that
    // was won.
    EXPECT_EQ(owned(Item::Gold), kGold - 30'000 + model().redValue);
    wait(3);
    EXPECT_FALSE(find<RedGetAni>());
    EXPECT_TRUE(showsText("已领取1/3个"));
    shot("red-details.png");

    tapOutside();
    // Pressing the packet a second time must not grab again; back in the list it carries the
    // stamp.
    act("red-tip-right.png");
    tapOutside();
    EXPECT_TRUE(showsPicture("red-geted-text.png"));
    shot("red-list.png");
    act("common-close01.png");
    EXPECT_FALSE(model().redFlag);
}

TEST_F(RedPacketTest, TheFormRefusesInOrder) {
    // Below the 100,000 gold in hand, so that 90,001 meets the maximum and not the lack of gold.
    configure("hongbao_max", 90'000);
    openForm();
    // Each case passes the checks before its own. 4294967298 is 2^32 + 2 and 4294987296 is 2^32 +
    // 20,000: cut to 32 bits, both would pass as valid input. Spending 80,000 leaves exactly
    // 20,000, which is still too little. The last case shows that the gold in hand is checked
    // before the maximum.
    constexpr const char* kCases[][3] = {
        {"", "", "红包领取人数不能为空"},
        {"1", "", "红包最低领取人数为2个"},
        {"4294967298", "", "红包最高领取人数为20个"},
        {"2", "", "红包金额不能为空"},
        {"2", "abc", "红包金额或数量不能为空或0！"},
        {"2", "9999", "红包最低金额为：10000"},
        {"2", "90001", "红包最高金额90000"},
        {"2", "80000", "玩家发放红包后必须剩余20000以上金币"},
        {"2", "4294987296", "金币不足！"},
    };
    for (const auto& [shares, gold, objection] : kCases) {
        send(shares, gold);
        EXPECT_TRUE(showsText(objection)) << objection;
    }
    EXPECT_THAT(sentOf(RedCmd::CLIENT_SEND_RED_PACKET_REQ), testing::IsEmpty());
}

TEST_F(RedPacketTest, TheSpinnerGoesAfterARefusalOrSilence) {
    openForm();
    // The server now swallows what the link sends, so the spinner stays until the test pushes an
    // answer.
    server().run([](standin::Context& context) { context.service("hongbao").onMessage = [](auto&&...) {}; });
    send("2", "10000");
    ASSERT_TRUE(isWaiting());
    push("hongbao", object({{"cmd", 4007}, {"reason", 2}}));
    hear();
    EXPECT_TRUE(showsText("发送红包金额太高") && !isWaiting());
    send("2", "10000");
    // This time no answer is pushed: after the wait the form must take taps again, or it could not
    // be closed.
    wait(10);
    tapOutside();
    EXPECT_FALSE(find<RedSendUI>());
}

TEST_F(RedPacketTest, FromATableEachScopeKeepsItsCode) {
    act("lobby-venue-classes.png");
    press("lobby-sub-venue-junior.png");
    waitForPicture("room-ready01.png");
    hear();
    act("lobby-red01.png");
    // Choice 1 is sent twice, to show that a packet sent earlier does not change the code of the
    // next one. The first pair fixes the type that the braces after it take.
    for (const auto& [radio, code] : {std::pair(1, 1), {1, 1}, {0, 7}}) {
        act("red-send01.png");
        act("red-send-select01.png", radio);
        send("2", "10000");
        EXPECT_EQ(lastPacket()["pos"], code);
        EXPECT_EQ(model().redSendList.back().pos, code);
        // Spaces the packets out, as the server turns down a sender who follows up at once.
        wait(4.2f);
    }
}

TEST_F(RedPacketTest, ABankerRoomTakesOnlyItsOwnPacketsAndTheServers) {
    RedTimer::reportLocation(location::kLonghu);
    hear();
    // The position serves as the id too. The packet for kWanren is dropped, and the other two stay
    // in the order in which they came.
    for (const int pos : {location::kWanren, location::kLonghu, location::kLobby}) announce(pos, pos);
    ASSERT_EQ(model().redSendList.size(), 2);
    EXPECT_EQ(model().redSendList[0].pos, location::kLonghu);
}

TEST_F(RedPacketTest, ABankerRoomKeepsTakingItsPacketsAfterTheOwnServerWidePacket) {
    Longhu::scene();
    hear();
    act("lobby-red01.png");
    act("red-send01.png");
    send("2", "10000");
    ASSERT_EQ(lastPacket()["pos"], location::kLobby);
    EXPECT_EQ(lastToast(), "发送红包成功！");
    // Had the own packet's lobby code replaced the player's location, the neighbour's packet below
    // would be filtered out.
    EXPECT_EQ(model().locationCode, location::kLonghu);

    ApiClient neighbour(server());
    neighbour.adopt(neighbour.callSigned("AutoRegister", object({{"device", "neighbour"}})));
    server().run([&](standin::Context& context) { context.wallets.set(neighbour.uid, Item::Gold, kGold); });
    // The neighbour needs both links: one to be in the room, the other to report the position and
    // send the packet.
    FramePeer room(server(), "longhudou"), link(server(), "hongbao");
    room.logIn(neighbour.uid, neighbour.skey);
    room.send(1003, object({{"flag", 1}}));
    link.logIn(neighbour.uid, neighbour.skey);
    link.send(1007, object({{"pos", location::kLonghu}, {"tid", 0}}));
    link.send(
        1005,
        object({{"nums", 2}, {"value", 10'000}, {"message", "龙虎场见者有份"}, {"pos", location::kLonghu}}));
    room.close();
    hear();
    ASSERT_THAT(model().redSendList, testing::SizeIs(2));
    EXPECT_EQ(model().redSendList.back().message, "龙虎场见者有份");
    EXPECT_TRUE(showsText("龙虎场见者有份"));
    shot("red-banker-room.png");
}

TEST_F(RedPacketTest, ARefusedGrabShowsNothingOfAnotherPlayersGrab) {
    announce(1, location::kLobby);
    // Another player's grab, with numbers that the announced packet does not have. If 777 or 9
    // reached the dialog, the texts below would differ.
    push("hongbao", object({{"cmd", 4008}, {"tuid", 10'002}, {"value", 777}, {"nums", 9}}));
    push("hongbao", object({{"cmd", 4009}, {"reason", 4}, {"redpacket_id", 1}}));
    hear();
    EXPECT_TRUE(showsText("恭喜抢到0金币") && showsText("已领取0/5个, 共0/500金币"));
}

TEST_F(RedPacketTest, TheOpenListFollowsTheServerButTakesNoTapsThroughTheForm) {
    openForm();
    announce(1, location::kLobby);
    // Hits the list where the new packet lies beneath the form. No request may go out.
    tap({470, 410});
    EXPECT_THAT(sentOf(RedCmd::CLIENT_GET_RED_PACKET_REQ), testing::IsEmpty());
    tapOutside();
    step();
    EXPECT_TRUE(showsPicture("red-tip-left.png"));
    // Carries no packets, so the open list has to drop the one it shows.
    push("hongbao", object({{"cmd", 4011}}));
    hear();
    EXPECT_FALSE(showsPicture("red-tip-left.png"));
}

}  // namespace
}  // namespace support
