#include <gmock/gmock.h>

#include "BankerTest.h"
#include "banker/panels/BankerChat.h"
#include "banker/panels/BankerHelp.h"
#include "banker/panels/BankerList.h"
#include "banker/table/BankerSeat.h"
#include "core/Catalog.h"
#include "engine/input/Input.h"
#include "lobby/Lobby.h"
#include "net/HttpAgent.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/shapes/BubbleList.h"

namespace cardhall {
namespace {

using standin::Item;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(BankerTest, APlayerTakesAndLeavesTheBank) {
    give(Item::Gold, 9'000'000);
    server().run([uid = model().uid](standin::Context& context) {
        context.accounts.update(uid, [](standin::Account& account) { account.currentCar = 5; });
    });
    enterGame();
    press("wanren-get-up01.png");
    slide();
    for (const char* button : {"wanren-up01.png", "wanren-down01.png", "wanren-up01.png"}) {
        press(button);
        wait(0.5f);
    }
    shot("queue.png");
    EXPECT_TRUE(showsText("1、"));

    awaitNextRound();
    EXPECT_THAT(toasts(), Contains("大英雄龙虎斗场轮到您上庄了哦！"));
    EXPECT_FALSE(showsPicture("wanren-up01.png") || showsPicture("wanren-down01.png"));
    back();
    wait(2);
    shot("car.png");
    ASSERT_THAT(sprites(carPicture(5)), SizeIs(1));
    EXPECT_EQ(sprites(carPicture(5))[0]->parent(), BankerLayer::find(game));

    bet(0);
    EXPECT_EQ(lastToast(), "您现在是庄家，不可以下注哟。");
    press("wanren-back01.png");
    EXPECT_EQ(lastToast(), "大英雄您正在单挑群雄不能退出哦!");

    awaitResult();
    EXPECT_GT(room().total_counts[0] + room().total_counts[2], 0) << "bots have bet against the player";
    EXPECT_EQ(model().money, 9'000'000 + ownResult(room()));
    EXPECT_EQ(serverGold(), model().money);

    give(Item::Gold, room().down_money - 1);
    awaitNextRound();
    press("wanren-back01.png");
    waitFor<Lobby>(1);
}

TEST_F(BankerTest, OnlyAPlayerBankersAvatarAsksForTheCard) {
    const auto isAsked = [] { return api().slot(Api::PlayerInfo).status != HttpStatus::Pending; };
    enterGame();
    const Point avatar{game.seatX - 65, kSeatRowY};
    tap(avatar);
    wait(0.3f);
    EXPECT_FALSE(isAsked());
    EXPECT_TRUE(showsText("88888888"));

    receive(R"({"cmd": 4017, "uid": 10001, "name": "阿庄", "money": 12345, "cur_round": 3})");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"阿庄", "1.2万", "3"}));
    tap(avatar);
    wait(0.3f);
    EXPECT_TRUE(isAsked());
}

TEST_F(BankerTest, TheBankersAvatarIsFramedTwiceAndLitWhileTheFingerComesBackOverIt) {
    enterGame();
    receive(R"({"cmd": 4017, "uid": 10001, "name": "阿庄", "money": 12345, "cur_round": 3})");
    const Node& seat = *find<BankerSeat>();
    const Point avatar = seat.toWorld(seat.child(119)->position());
    const auto frames = std::ranges::count_if(seat.children(), [&](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && sprite->picture() == "avatar-box-96.png" && seat.toWorld(node->position()) == avatar;
    });
    EXPECT_EQ(frames, 2);

    Node& highlight = *seat.child(118);
    const auto touch = [this](void (Input::*act)(Point), Point at) {
        (input().*act)(at);
        step();
    };
    touch(&Input::touchDown, avatar);
    EXPECT_TRUE(highlight.isVisible());
    highlight.setVisible(false);
    touch(&Input::touchMove, avatar + Point(60, 0));
    EXPECT_FALSE(highlight.isVisible()) << "beside the avatar";
    touch(&Input::touchMove, avatar + Point(10, 5));
    EXPECT_TRUE(highlight.isVisible());
    touch(&Input::touchMove, avatar + Point(0, 200));
    EXPECT_TRUE(highlight.isVisible()) << "leaving does not hide it";
    touch(&Input::touchUp, avatar + Point(0, 200));
    EXPECT_FALSE(highlight.isVisible());
    EXPECT_EQ(api().slot(Api::PlayerInfo).status, HttpStatus::Pending) << "released outside";
}

TEST_F(BankerTest, TheWalletIsAskedForAfterAPurchaseThatOutlivedTheQueue) {
    enterGame();
    press("wanren-get-up01.png");
    slide();
    press("wanren-up01.png");
    slide();
    EXPECT_EQ(find<BankerList>(), nullptr);
    tap(*sprites("quick-buy01.png").front());
    wait(0.5f);
    EXPECT_THAT(sentOf(BankerCmd::CLIENT_UP_REQ), IsEmpty());
    EXPECT_THAT(sentOf(BankerCmd::CLIENT_PLAYER_INFO_REQ), SizeIs(1));
}

TEST_F(BankerTest, ABetNeedsTheMinimumOfGold) {
    configure("longhudou_min_money", 35'000);
    give(Item::Diamonds, 0);
    give(Item::Gold, 34'999);
    enterGame();
    bet(0);
    EXPECT_TRUE(showsText("是否花3元购买30000金币"));
    EXPECT_EQ(model().payPos, 34);
    AlertDialog::stopAlertDialog();
    slide();
    EXPECT_THAT(sentOf(BankerCmd::CLIENT_BET_REQ), IsEmpty());

    give(Item::Gold, 35'000);
    chooseChip(100'000);
    bet(0);
    EXPECT_EQ(lastToast(), "金币不足，请充值。");
}

TEST_F(BankerTest, ChatGoesThroughTheServerToThePanelAndTheTable) {
    enterGame();
    wait(5);
    press("wanren-chat01.png");
    EXPECT_TRUE(showsText("欢迎"));
    const auto say = [this](std::string_view text) {
        find<EditBox>()->setText(text);
        press("common-send01.png");
        wait(0.4f);
    };
    say("a");
    EXPECT_EQ(lastToast(), "内容必须大于2个字符");
    say("大家好");
    say("再说一句");
    EXPECT_THAT(sentOf(BankerCmd::CLIENT_CHAT_REQ), SizeIs(1));
    EXPECT_EQ(find<EditBox>()->text(), "再说一句");
    EXPECT_THAT(sprites("common-chatbg-right.png"), SizeIs(1));
    shot("chat.png");
    back();
    EXPECT_EQ(find<BankerChat>(), nullptr);
    waitForText(model().name.get() + ": 大家好", 7);

    press("wanren-chat01.png");
    for (int line = 0; line < 8; ++line) {
        receive(fmt::format(
            R"({{"cmd": 4011, "uid": 10002, "name": "路人", "vlevel": 99, "content": "第{}句"}})", line));
    }
    EXPECT_THAT(texts(), Contains("第7句"));
    EXPECT_THAT(texts(), testing::Not(Contains("第0句"))) << "scrolled out of view";
}

TEST_F(BankerTest, OnlyTheCrossClosesTheRules) {
    enterGame();
    press("lobby-help01.png");
    slide();
    shot("rules.png");
    tap({20, 20});
    slide();
    EXPECT_TRUE(showsText("下注和, 1赔8"));
    press("common-close01.png");
    slide();
    EXPECT_EQ(find<BankerHelp>(), nullptr);
}

struct KeyCounter : Layer {
    KeyCounter() { listenForKeys(); }
    bool onBackKey() override { return ++presses > 0; }
    int presses = 0;
};

TEST_F(BankerTest, AnEmbeddedGameTakesBetsAndPassesTheBackKeyOn) {
    const KeyCounter& table = director().show<KeyCounter>();
    step();
    room().inTV = true;
    auto& clip = director()
                     .scene()
                     .add<Node>({.tag = BankerLayer::kTvPanelTag})
                     .add<Layer>({.tag = BankerLayer::kClipTag});
    auto& layer = clip.add<Longhu>({.tag = game.layerTag});
    layer.setScale(0.7f, 0.74f);
    wait(0.6f);
    EXPECT_FALSE(showsPicture("wanren-back01.png"));
    tap(layer.toWorld(game.areaCenter(2)));
    wait(0.4f);
    EXPECT_EQ(room().my_counts[2], 1);

    game.openQuickBuy(QuickBuy::Tab::Gold);
    back();
    slide();
    EXPECT_EQ(find<QuickBuy>(), nullptr);
    model().money.setOnDevice(0);
    model().rmb.setOnDevice(0);
    tap(layer.toWorld(game.areaCenter(2)));
    slide();
    EXPECT_TRUE(find<AlertDialog>());
    back();
    slide();
    EXPECT_FALSE(find<AlertDialog>());
    EXPECT_EQ(table.presses, 0);
    back();
    EXPECT_EQ(table.presses, 1);
}

}  // namespace
}  // namespace cardhall
