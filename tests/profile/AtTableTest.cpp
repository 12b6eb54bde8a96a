/*
 * Tests what a seated player can do to others and watch from the table: popups on a seat, faces,
 * kicks, gifts, and betting games on the TV. Each test starts signed in, with gold, at a table. It
 * then acts through the pictures on screen and checks the toasts, the model and the commands sent
 * over the table connection. Several tests change a seat directly in the model while a popup is
 * open, to see that the popup follows the change.
 */
#include "banker/BankerLayer.h"
#include "profile/ProfileFixture.h"
#include "profile/TV.h"
#include "room/Room.h"
#include "room/TableProtocol.h"
#include "room/popups/RoomChat.h"
#include "room/popups/RoomUser.h"
#include "room/popups/RoomUserInfo.h"
#include "social/redpacket/RedScene.h"

namespace support {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class AtTableTest : public ProfileFixture {
protected:
    void SetUp() override {
        signIn();
        give(Item::Gold, 900'000);
        sitDown();
    }

    // Returns the seat in the model itself, so a test can alter it in place. A uid of 0 marks an
    // empty seat; somebody else must be sitting at the table, or there is nothing to dereference.
    PlayerModel& neighbour() {
        return *std::ranges::find_if(model().seatPlayers, [](const PlayerModel& seat) {
            return seat.uid != 0 && !model().isMyself(seat.uid);
        });
    }
    void openPopup(const PlayerModel& seat) {
        RoomUser::startRoomUser(seat.seatid);
        slide();
    }
    void pickFlowers() {
        act("common-givegift01.png");
        // Several sprites may show the flower; the last one found is tapped.
        tap(*sprites("common-gift-flower.png").back());
        wait(1);
    }
    std::vector<Json::Value> sentOf(TableCmd command) const { return sent(Connection::Table, command); }
};

TEST_F(AtTableTest, ATapOnASeatShowsThePlayerAndTheGarage) {
    const std::size_t friendLists = requestsOf("FriendList");
    act("room-player.png");
    ASSERT_TRUE(find<RoomUser>());
    shot("table-player.png");
    act("user-carport01.png");
    shot("table-garage.png");
    EXPECT_TRUE(showsText("清风单车：X"));
    act("user-info01.png");
    refuse("PlayerInfo");
    act("user-carport01.png");
    EXPECT_EQ(lastToast(), "玩家车库信息获取错误");
    // Each visit to the garage asks the server again, which is why the refusal shows on the second
    // one, but the friend list is fetched once for the whole popup.
    EXPECT_EQ(requestsOf("FriendList"), friendLists + 1);
}

TEST_F(AtTableTest, TheSheetAlsoOpensAndClosesAlone) {
    RoomUserInfo::startRoomUserInfo(neighbour().seatid);
    slide();
    EXPECT_TRUE(showsText(fmt::format("ID：{}", neighbour().uid)));
    RoomUserInfo::stopRoomUserInfo();
    slide();
    EXPECT_FALSE(find<RoomUserInfo>());
}

TEST_F(AtTableTest, FacesShareTheChatCoolDown) {
    // Clears the cool-down, so that the first bomb is certain to go out.
    model().lastChatTime = 0;
    openPopup(model().ownSeat());
    act("egg.png");
    EXPECT_EQ(lastToast(), "不可以对自己发表情哟。");
    for (int i = 0; i < 2; ++i) {
        openPopup(neighbour());
        act("bomb.png");
        EXPECT_FALSE(find<RoomUser>());
    }
    EXPECT_EQ(lastToast(), "先坐下喝杯茶休息会吧，您说话太快了");
    // Of three attempts one is sent: the egg at oneself is refused without starting the cool-down,
    // the first bomb goes out, and the second comes too soon.
    ASSERT_THAT(sentOf(TableCmd::CLIENT_INTERFACE_REQ), SizeIs(1));
    EXPECT_EQ(sentOf(TableCmd::CLIENT_INTERFACE_REQ)[0]["faceid"], 13);
}

TEST_F(AtTableTest, OnlyAnIdlePlayerOfNoHigherVipLevelIsKicked) {
    struct Case {
        int cards, payTotal, ready, betting;
        std::string toast;
    };
    PlayerModel& target = neighbour();
    openPopup(target);
    // Each row changes the same open popup's target and presses again, so the conditions are read
    // at the press and not when the popup opens.
    for (const Case& each : {Case{0, 0, 0, 0, "你没有踢人卡"},
                             {1, 6, 0, 0, "不可以踢VIP等级比自己高的玩家"},
                             {1, 0, 1, 0, "不可以踢已经准备的玩家"},
                             {1, 0, 1, 1, ""},
                             {1, 5, 0, 0, ""}}) {
        // Checked before each press, this proves that the row before it sent nothing. So the
        // betting player in the fourth row is spared without a toast, and only the last row sends
        // a kick.
        EXPECT_THAT(sentOf(TableCmd::CLIENT_PROP_REQ), IsEmpty());
        toasts().clear();
        model().tiren.setOnDevice(each.cards);
        target.pay_total = each.payTotal;
        target.ready = each.ready;
        target.betting = each.betting;
        press("room-tiren01.png");
        EXPECT_EQ(lastToast(), each.toast);
    }
    EXPECT_EQ(sentOf(TableCmd::CLIENT_PROP_REQ).at(0)["target_seatid"], target.seatid);
}

TEST_F(AtTableTest, AGiftGoesOverTheTableOnlyToAPlayerWhoSitsThere) {
    PlayerModel& target = neighbour();
    // The uid is kept apart because the seat's own uid is replaced below.
    const int uid = target.uid, flowers = account(uid).gifts[0];
    openPopup(target);
    pickFlowers();
    EXPECT_EQ(account(uid).gifts[0], flowers + 1);
    EXPECT_FALSE(find<RoomUser>());

    openPopup(target);
    act("common-givegift01.png");
    // Another player takes the seat while the gifts are open. The popup closes, but the gift still
    // goes to the player it was opened for, now by PlayerGift instead of the table.
    target.uid = kBot;
    slide();
    EXPECT_FALSE(find<RoomUser>());
    act("common-gift-flower.png");
    slide();
    EXPECT_EQ(lastParams("PlayerGift")["puid"], uid);

    openCard(kBot + 7);
    pickFlowers();
    EXPECT_EQ(lastParams("PlayerGift")["puid"], kBot + 7);
    // Only the first of the three gifts went over the table.
    EXPECT_THAT(sentOf(TableCmd::CLIENT_SEND_GIFT_REQ), SizeIs(1));
}

TEST_F(AtTableTest, EachGameTakesABetOnTheTvAndTheTableKeepsItsRedPackets) {
    // The first game has no button to press, since the TV opens on it.
    const std::pair<const BankerGame*, std::string> channels[] = {
        {&kWanrenGame, ""}, {&kLonghuGame, "tv-longhu01.png"}, {&kYuxiaxieGame, "tv-yuxiaxie01.png"}};
    act("room-tv01.png");
    for (const auto& channel : channels) {
        const BankerGame& game = *channel.first;
        if (!channel.second.empty()) act(channel.second);
        // A bet counts only in the betting phase, so the test waits for the round to reach it.
        waitUntil([&] { return game.state().infoReady && game.state().isBetting(); });
        const int before = owned(Item::Gold);
        tap(BankerLayer::find(game)->toWorld(game.areaCenter(0)));
        wait(0.5f);
        shot(fmt::format("tv-{}.png", game.layerTag));
        EXPECT_LT(owned(Item::Gold), before) << game.layerTag;
    }
    act("tv-caipiao01.png");
    waitForPicture("caipiao-btn01.png", 120);
    act("caipiao-btn01.png");
    shot("tv-2.png");
    EXPECT_EQ(model().caipiao.my_count, 1);

    tap({20, 360});
    act("tv-close01.png");
    EXPECT_FALSE(find<TV>());
    EXPECT_TRUE(find<Room>());
    EXPECT_EQ(model().locationCode, location::kCardTable);
    // Closing the TV must also tell the red packet connection that the player is back at the
    // table, not just reset the model.
    EXPECT_EQ(sent(Connection::RedPacket, 1007).back()["pos"], location::kCardTable);

    act("room-tv01.png");
    back();
    slide();
    EXPECT_FALSE(find<Popup>() || find<TV>());
}

TEST_F(AtTableTest, TheBackKeyClosesWhatLiesOverTheTvFirstAndNothingBeneathIt) {
    // Builds a stack of chat, TV and red packets, from the bottom up; each press of the back key
    // must take off just the topmost.
    RoomChat::startRoomChat();
    slide();
    TV::startTV();
    RedScene::startRedScene(model().locationCode);  // as a game on the set opens it
    slide();

    back();
    slide();
    EXPECT_FALSE(find<RedScene>());
    EXPECT_TRUE(find<TV>());
    back();
    slide();
    EXPECT_FALSE(find<TV>());
    EXPECT_TRUE(find<RoomChat>()) << "beneath the set, so not the one closed";
    back();
    slide();
    EXPECT_FALSE(find<Popup>());
}

TEST_F(AtTableTest, PlayEarnsATaskThatPaysWhenClaimed) {
    act("room-tv01.png");
    waitUntil([] { return model().wanren.infoReady && model().wanren.isBetting(); });
    tap(find<BankerLayer>()->toWorld(kWanrenGame.areaCenter(0)));
    slide();
    table::sendLogout();
    waitFor<Lobby>();

    openFromLobby(Lobby::Tag::Tasks);
    act("task-daily01.png");
    shot("task-daily.png");
    // Read after the bet and the logout, so the difference is the reward alone.
    const int before = owned(Item::Gold);
    act("task-get01.png");
    shot("task-claimed.png");
    EXPECT_EQ(lastParams("TaskGet")["task"], "d_task4");
    EXPECT_EQ(model().money, before + 3'000);
    EXPECT_TRUE(showsPicture("task-get03.png"));
}

}  // namespace
}  // namespace support
