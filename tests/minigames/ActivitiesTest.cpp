#include "engine/widgets/EditBox.h"
#include "lobby/Lobby.h"
#include "minigames/activities/ActivityBaozi.h"
#include "minigames/activities/ActivityDailyLottery.h"
#include "minigames/activities/ActivityDouble.h"
#include "minigames/activities/Bonus.h"
#include "minigames/activities/Broke.h"
#include "support/GameTest.h"
#include "support/Obstacles.h"
#include "ui/dialogs/Notice.h"

namespace support {
namespace {

using standin::object;
using testing::StartsWith;

struct ActivitiesTest : GameTest {
    /// Presses, and waits for the pop-up and the answer that follow.
    void act(std::string_view picture) {
        press(picture);
        wait(0.8f);
    }
    /// Launches, and waits for the first of the lobby's pop-ups.
    void arrive() {
        launch();
        waitFor<Lobby>(10);
        wait(0.8f);
    }
    // Fails when a second pop-up lies over or under the expected one, not just when T is missing.
    template <class T>
    bool showsOnly() const {
        return findAll<Popup>().size() == 1 && find<T>();
    }
    // A proper answer that carries an error code, whereas breakDown() gives a 500 with an empty
    // body. The client words its toast differently for the two.
    void refuse(const std::string& action, int ret) { server().script(action, object({{"ret", ret}})); }
    void breakDown(const std::string& action) { server().script(action, 500, ""); }

    void returnBroke() {
        // Relief needs an empty enough purse, and 2000 gold without diamonds still qualifies. The
        // lobby is shown anew because that is when it offers relief.
        give(Item::Gold, 2000);
        give(Item::Diamonds, 0);
        director().show<Lobby>();
        wait(0.8f);
    }
    void redeem(std::string_view code) {
        // A refused code stays in the box, so it is cleared before the next one is typed.
        find<EditBox>()->setText("");
        tap(*find<EditBox>());
        type(code);
        enter();
        act("common-submit01.png");
    }
};

TEST_F(ActivitiesTest, TheLobbyGreetsWithBonusNoticeReliefAndDoubleRechargeInThatOrder) {
    arrive();
    ASSERT_TRUE(showsOnly<Bonus>());
    shot("bonus.png");
    const int before = model().money;
    act("bonus-get01.png");
    EXPECT_EQ(model().money, before + 5000);
    EXPECT_EQ(owned(Item::Gold), model().money);
    ASSERT_TRUE(showsOnly<Notice>());

    // Both balances are emptied while the notice is still open, because closing it is what leads
    // on to the relief.
    give(Item::Gold, 0);
    give(Item::Diamonds, 0);
    act("common-close01.png");
    EXPECT_THAT(findAll<Popup>(), testing::ElementsAre(find<Broke>(), find<ActivityDouble>()));
    wait(5);
    shot("double.png");
    // Two pop-ups are open here, and the close button takes away the double recharge first,
    // leaving the relief.
    act("common-close01.png");
    EXPECT_TRUE(showsOnly<Broke>());

    returnBroke();
    EXPECT_TRUE(showsOnly<Broke>()) << "a return to the lobby repeats only the relief";
    useDevice();
    arrive();
    EXPECT_TRUE(showsOnly<Notice>()) << "today's bonus is taken";
}

TEST_F(ActivitiesTest, AClosedBonusLeadsOnAndAFailedOneDoesNot) {
    arrive();
    // Closing without claiming still goes on to the notice. A claim that fails ends the greeting
    // instead, with no pop-up left and is_get still 0, so the bonus remains to be claimed.
    act("common-close01.png");
    EXPECT_TRUE(showsOnly<Notice>());

    useDevice();
    arrive();
    breakDown("LoginReward");
    act("bonus-get01.png");
    EXPECT_EQ(lastToast(), "领取每日登陆奖励错误");
    EXPECT_EQ(model().is_get, 0);
    EXPECT_EQ(find<Popup>(), nullptr);
}

TEST_F(ActivitiesTest, AServerThatCannotSaveTellsThePlayerOnceAndSavesAgainWhenItCan) {
    arrive();
    const int gold = owned(Item::Gold);
    const char* told =
        "存储空间已满，游戏无法保存，刚才的结果没有记下。请清理出一些存储空间，之后的游戏会照常保存。";
    // SQLite's write-ahead log carries the suffix -wal and takes a commit before the database file
    // does, so obstructing it makes saving fail.
    FullDisk disk(serverFolder() / "store/server.db-wal");
    const auto claim = [&] {
        // The lobby greets just once, so both flags are reset to have the bonus offered again.
        model().noticeShown = model().bonusShown = false;
        director().show<Lobby>();
        wait(0.8f);
        act("bonus-get01.png");
    };
    act("bonus-get01.png");
    claim();
    EXPECT_EQ(model().is_get, 0);
    disk.lift();
    shot("cannot-save.png");
    // Two claims were made while saving was impossible. Each reports its own failure, but the long
    // message about storage appears once for both.
    EXPECT_THAT(toasts(), testing::Contains("领取每日登陆奖励错误").Times(2));
    EXPECT_THAT(toasts(), testing::Contains(told).Times(1));
    EXPECT_EQ(owned(Item::Gold), gold);

    // With the disk lifted the same claim succeeds, so the earlier failures have not used up the
    // day's bonus, and the storage message is not repeated.
    claim();
    EXPECT_EQ(owned(Item::Gold), gold + 5000);
    EXPECT_EQ(model().money, gold + 5000);
    EXPECT_THAT(toasts(), testing::Contains(told).Times(1));
}

TEST_F(ActivitiesTest, BecomingVipCollectsTheBonusAndOpensTheShop) {
    arrive();
    const int before = owned(Item::Gold);
    // The VIP button claims the bonus by itself, so the 5000 arrive without a press on
    // bonus-get01.png.
    act("common-gain-vip01.png");
    EXPECT_TRUE(showsPicture("shop-vip02.png"));
    EXPECT_EQ(owned(Item::Gold), before + 5000);
}

TEST_F(ActivitiesTest, TheLadderTicksTheDaysReachedAndNamesTheVipExtra) {
    signIn();
    // Index 1 holds the total needed for the second level, so the text below speaks of VIP2 and
    // its extra 4000.
    model().pay_total.setOnDevice(model().vip_config[1]);
    // Marks the bonus as taken, which is why the button pressed at the end sends no LoginReward.
    model().is_get.setOnDevice(1);
    // The ladder has seven steps, so nine days still tick seven. Three days come last because the
    // text checked after the loop names that number.
    for (const auto& [days, ticks] : {std::pair(0, 0), {9, 7}, {3, 3}}) {
        model().login_days = days;
        Bonus::startBonus();
        slide();
        EXPECT_EQ(std::ssize(sprites("bonus-ok.png")), ticks);
    }
    shot("bonus-vip.png");
    EXPECT_TRUE(showsText("土豪，您已连续登录3天，您是VIP2玩家，每日额外赠送4000金币"));
    EXPECT_FALSE(showsPicture("common-gain-vip01.png"));
    act("bonus-get03.png");
    EXPECT_TRUE(server().requests("LoginReward").empty());
}

TEST_F(ActivitiesTest, ReliefIsGivenThreeTimesAndThenOnlyTheTopUpIsLeft) {
    signIn();
    for (int claim = 1; claim <= 3; ++claim) {
        returnBroke();
        EXPECT_TRUE(showsText(fmt::format("第{}次破产", claim)));
        EXPECT_TRUE(showsText(fmt::format("还可以免费领取{}次", 3 - claim)));
        shot("relief.png");
        act("broke-get01.png");
        EXPECT_EQ(lastToast(), "获得 10000 免费金币");
        // returnBroke() sets the purse to 2000 before each claim, so the sum is 2000 + 10000 every
        // time and does not build up.
        EXPECT_EQ(model().money, 12000);
        EXPECT_EQ(find<Broke>(), nullptr);
    }
    // The fourth return on the same day still opens the relief, but with the free claim used up
    // and the purchase left.
    returnBroke();
    EXPECT_TRUE(showsText("今日免费领取次数(3)已达上限") && showsPicture("broke-get03.png"));
    act("broke-buy01.png");
    EXPECT_TRUE(showsPicture("qucik_rmb02.png"));
}

TEST_F(ActivitiesTest, ReliefSurvivesARefusedClaimAndClosesOnAnOutsideTouchEvenWhileAsking) {
    signIn();
    returnBroke();
    refuse("BrokeGet", 400);
    act("broke-get01.png");
    EXPECT_EQ(lastToast(), "获取免费金币错误");
    EXPECT_TRUE(showsPicture("broke-get01.png"));

    // Keeps the pop-up waiting for its number of claims left. It has to close on the outside touch
    // all the same, and the answer released afterwards finds it gone.
    server().hold("BrokeNum");
    returnBroke();
    tap({20, 360});
    slide();
    EXPECT_EQ(find<Broke>(), nullptr);
    server().release("BrokeNum");

    // Without that number the pop-up cannot offer anything, so it reports the error and closes.
    breakDown("BrokeNum");
    returnBroke();
    EXPECT_EQ(lastToast(), "获取剩余破产信息错误");
    EXPECT_EQ(find<Broke>(), nullptr);
}

TEST_F(ActivitiesTest, ThePetPaysOnceAndThenNamesItsNextHour) {
    signIn();
    const int before = model().money;
    act("lobby-baozi-btn01.png");
    EXPECT_TRUE(showsText("吐槽金币：500金币"));
    EXPECT_FALSE(showsText("预计领取时间"));
    refuse("PetGet", 302);
    act("broke-get01.png");
    EXPECT_EQ(lastToast(), "您没有可以领取金币。");
    breakDown("PetGet");
    act("broke-get01.png");
    EXPECT_EQ(lastToast(), "领取金币信息错误。") << "not the earlier answer's refusal";

    // Hands the action back to the server's own answer. Neither failure above has cost the player
    // the 500.
    server().unscript("PetGet");
    act("broke-get01.png");
    EXPECT_EQ(model().money, before + 500);
    EXPECT_TRUE(showsText("+500"));
    wait(6);
    act("lobby-baozi-btn01.png");
    shot("pet.png");
    EXPECT_TRUE(showsText("预计领取时间") && showsPicture("broke-get03.png"));
    // The hours are even and strictly later than the given one: 13 gives 14, but 14 gives 16. From
    // 22 on the next is midnight, written as 0 and not 24.
    for (const auto& [hour, next] : {std::pair(13, 14), {14, 16}, {22, 0}, {23, 0}})
        EXPECT_EQ(ActivityBaozi::nextProductionHour(hour), next);
}

TEST_F(ActivitiesTest, EveryTenDiamondsRechargedBuyOneDraw) {
    signIn();
    // 25 buy two draws, and the 5 left over buy nothing. The third press is answered by the client
    // alone, so two requests are counted at the end.
    pay(25);
    act("lobby-daily-lottery1.png");
    shot("draw.png");
    for (const char* toast : {"恭喜您抽到", "恭喜您抽到", "您还没有抽奖次数"}) {
        // The first two toasts begin alike, so without clearing, an old one could pass for the
        // answer to the second press.
        toasts().clear();
        act("lobby-lottery-btn01.png");
        EXPECT_THAT(lastToast(), StartsWith(toast));
    }
    EXPECT_EQ(server().requests("LotteryTimesGet").size(), 2u);
}

TEST_F(ActivitiesTest, ADrawTellsEachPrizeAndEachFailure) {
    signIn();
    pay(10);
    act("lobby-daily-lottery1.png");
    // Type 6 lies beyond the six prizes with a name of their own and falls back to the general
    // word for a prize.
    for (const auto& [type, toast] :
         {std::pair(0, "恭喜您抽到2个金币"), {5, "恭喜您抽到2张踢人卡"}, {6, "恭喜您抽到2个奖品"}}) {
        // Reporting one draw left after every answer keeps the button asking the server, as it
        // would send nothing with none left.
        server().script(
            "LotteryTimesGet",
            object({{"ret", 0}, {"data", object({{"lottery_times", 1}, {"type", type}, {"num", 2}})}}));
        act("lobby-lottery-btn01.png");
        EXPECT_EQ(lastToast(), toast);
    }
    refuse("LotteryTimesGet", 302);
    act("lobby-lottery-btn01.png");
    EXPECT_EQ(lastToast(), "您没有机会抽奖。");
    breakDown("LotteryTimesGet");
    act("lobby-lottery-btn01.png");
    EXPECT_EQ(lastToast(), "抽奖信息错误。");
}

TEST_F(ActivitiesTest, TheDoubleRechargeLeadsToTheDiamonds) {
    signIn();
    act("lobby-sb-icon01.png");
    EXPECT_TRUE(showsText("活动时间:1月1日~12月31日"));
    act("activity-pay01.png");
    EXPECT_EQ(find<ActivityDouble>(), nullptr);
    EXPECT_TRUE(showsPicture("qucik_rmb02.png"));
}

TEST_F(ActivitiesTest, ABagIsRedeemedOnceAndListed) {
    signIn();
    const int before = model().money;
    act("lobby-luckybag01.png");
    act("luckybag-log01.png");
    EXPECT_TRUE(showsText("亲您还没有礼包哦"));
    act("luckybag-get01.png");
    // One character shorter than the code accepted next, and turned away before any request is
    // sent.
    redeem("welcome88");
    EXPECT_TRUE(server().requests("LuckyBagGet").empty());

    redeem("welcome888");
    EXPECT_THAT(texts(), testing::Contains("礼包金额 80000"));
    redeem("c3e7b1f4d9a6c2e8b5f1d7a3c9e4b6f2d8a1c");
    shot("bag.png");
    EXPECT_TRUE(showsText("礼包金额 50000, 您领取的礼包连续登陆7天"));
    // A redeemed code is cleared from the box, while the refused one further down stays for
    // correction. The refused repeat pays nothing, so the total is 80000 + 50000.
    EXPECT_EQ(find<EditBox>()->text(), "");
    redeem("welcome888");
    EXPECT_EQ(lastToast(), "礼包领取错误");
    EXPECT_EQ(find<EditBox>()->text(), "welcome888");
    EXPECT_EQ(model().money, before + 130000);

    act("luckybag-log01.png");
    shot("bags.png");
    EXPECT_TRUE(showsText("第一次领取") && showsText("完成领取"));

    // An entry with nothing but a seq and a status must still be listed. Going to the other tab
    // and back makes the list load again.
    server().script("LuckyBagGetList",
                    standin::parseJson(R"({"data": [{"seq": "odd", "status": 6}]})").value());
    act("luckybag-get01.png");
    act("luckybag-log01.png");
    EXPECT_TRUE(showsText("odd"));
    back();
    EXPECT_NE(find<Lobby>(), nullptr);
}

}  // namespace
}  // namespace support
