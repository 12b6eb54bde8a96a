/*
 * Tests the chest window, first its rules as plain functions and then the window itself through
 * taps, typed text and the texts it shows. Most requests reach the test server, so a stored chest
 * or a transfer can be checked in the wallets as well as in the model. Where a test needs a
 * particular reply, answer or refuse sets it up before the tap that sends the request. open
 * expects to start from the lobby.
 */
#include "shop/chest/Chest.h"

#include "core/Routes.h"
#include "engine/widgets/Slider.h"
#include "shop/GoldTransfer.h"
#include "shop/ShopFixture.h"
#include "shop/chest/ChestGive.h"
#include "shop/store/Shop.h"

namespace support {
namespace {

TEST(ChestRulesTest, TheSliderStepsByTheMaximumAndNeverPassesIt) {
    struct Case {
        float position;
        int maximum, amount;
    };
    // The amount is cut down to a step that grows with the maximum. 0.33 of 10,000,000 gives
    // 3,300,000, but with one gold more it falls to 3,000,000; 0.99 of 100,001 is less than one
    // step and gives 0. The largest int becomes 2,147,483,648 as a float, one too many for an int,
    // and a negative maximum counts as nothing.
    for (const Case& each : {Case{0.5f, 5'000'000, 2'500'000},
                             {0.33f, 100'000, 33'000},
                             {0.99f, 100'001, 0},
                             {0.33f, 10'000'000, 3'300'000},
                             {0.33f, 10'000'001, 3'000'000},
                             {1, 99'999'999, 99'500'000},
                             {1, 2'147'483'647, 2'147'000'000},
                             {1, -5, 0}}) {
        EXPECT_EQ(ChestRules::sliderAmount(each.position, each.maximum), each.amount) << each.maximum;
    }
}

class ChestTest : public ShopFixture {
protected:
    static constexpr int kBot = standin::Bots::kFirstUid;

    // tab is the picture on the tab to press; when it is empty the window stays on the tab it
    // opens with.
    void open(std::string_view tab = {}) {
        tap(*find<Lobby>()->child(Lobby::Tag::SafeBox));
        slide();
        if (!tab.empty()) act(tab);
    }
    // Drags from the left end to 20 beyond the right one, so the slider ends at its maximum and
    // the largest allowed amount is saved.
    void store() {
        const Rect track = find<Slider>()->worldBox();
        drag({track.x + 2, track.center().y}, {track.right() + 20, track.center().y});
        act("chest-save01.png");
    }
    // The query has no order, so the answer is definite only while there is a single chest; there
    // must be at least one.
    std::string firstSeq() {
        return server().run([](standin::Context& context) {
            return context.db.first("SELECT seq FROM chests")->at(0).asText();
        });
    }
    void describePlayer(int uid) {
        answer("PlayerInfo",
               fmt::format(R"({{"playerinfo": {{"uid": {}, "name": "林小满", "sex": 2, "money": 123456}}}})",
                           uid));
    }
    void lookUp(int uid) {
        fill(0, std::to_string(uid));
        act("chest-find01.png");
    }
};

TEST_F(ChestTest, RefusalsBeforeAnyRequest) {
    using namespace ChestRules;
    using namespace GoldTransfer;
    // Puts the gold and the payments that reach the given VIP level into the model, then asks the
    // rule. Levels count from 1. The text handed to checkGiver is what comes back when the level
    // is too low.
    const auto giver = [](int gold, int level) {
        model().money.setOnDevice(gold);
        model().pay_total.setOnDevice(model().vip_config[level - 1]);
        return checkGiver("VIP");
    };
    // An empty text means accepted. The list is evaluated in order, so each giver call sees its
    // own values in the shared model. 4294977297 would wrap to the plausible ID 10001 in 32 bits.
    // Amounts are in units of 10,000: 214748 still fits an int as 2,147,480,000, 214749 does not,
    // and 429497 would wrap to 2704.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {checkSaving(0, 500'000), "您还不是VIP，所以不能保存宝箱！"},
        {checkSaving(1, 499'999), "保存金币数目太少，至少应有50W！"},
        {checkSaving(1, 500'000), ""},
        {checkLocking(0, "1"), "没有锁用于加密，请预先购买。"},
        {checkLocking(1, "1234567"), "请输入8位数字或者字母密码。"},
        {checkLocking(1, "一二三"), "请输入8位数字或者字母密码。"},
        {checkLocking(1, "40404040"), "密码太简单了。"},
        {checkLocking(1, "12345678"), ""},
        {checkOpening("123456789", "1"), "宝箱ID应该为10位以上数字或者字母。"},
        {checkOpening("1234567890", "123456789"), "宝箱密码应该为8位数字或者字母。"},
        {checkOpening("1234567890", "12345678"), ""},
        {checkReceiverId(""), "玩家ID为空"},
        {checkReceiverId("abc"), "玩家ID为不合法"},
        {checkReceiverId("4294977297"), "玩家ID为不合法"},
        {checkReceiverId(std::to_string(model().uid)), "不能支援自己"},
        {checkAmount(""), "您还没有输入支援金额"},
        {checkAmount("-20"), "格式错误"},
        {checkAmount("9"), "支援金额必须大于10万"},
        {checkAmount("10"), ""},
        {checkAmount("214748"), ""},
        {checkAmount("214749"), "格式错误"},
        {checkAmount("429497"), "格式错误"},
        {giver(99'999, 1), "你所携带的金币不足10万"},
        {giver(100'000, 2), "VIP"},
        {giver(100'000, 3), ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST_F(ChestTest, TheSwitchesChooseTheTabs) {
    open();
    // The place of the second tab is kept to show that the transfer tab moves up into it once the
    // chest-opening tab is switched off.
    const Rect second = sprites("chest-rank01.png").at(0)->worldBox();
    back();
    configure("safebox_type", 0);
    open();
    EXPECT_FALSE(showsPicture("chest-rank01.png"));
    EXPECT_EQ(sprites("chest-zhiyuan01.png").at(0)->worldBox(), second);
    back();
    configure("transfer_isopen", 0);
    open();
    EXPECT_FALSE(showsPicture("chest-zhiyuan01.png"));
}

TEST_F(ChestTest, APlayerWhoIsNoVipIsShownTheLimitsAndTheWayUp) {
    open();
    store();
    EXPECT_EQ(find<Slider>()->value(), 0);
    EXPECT_EQ(lastToast(), "您还不是VIP，所以不能保存宝箱！");
    shot("chest-empty.png");
    act("lobby-help01.png");
    EXPECT_THAT(fakeHost().webViews, testing::ElementsAre(testing::EndsWith("/safebox")));

    act("chest-limit01.png");
    shot("chest-limit.png");
    scrollToEnd();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"VIP18单个宝箱额度：", "10亿"}));
    act("common-close01.png");
    act("chest-update01.png");
    EXPECT_TRUE(find<Shop>() && showsPicture("shop-vip02.png"));
}

TEST_F(ChestTest, AChestIsStoredAndTakenOut) {
    becomeVip(1);
    give(Item::Gold, 1'250'000);
    open();
    store();
    // At VIP 1 the slider's maximum for 1,250,000 gold comes to 1,000,000, which leaves 250,000.
    EXPECT_EQ(model().money, 250'000);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"存：0", "剩：25.0万", "100万"}));
    EXPECT_FALSE(showsText("亲您还没有宝箱哦"));

    act("chest-get01.png");
    EXPECT_EQ(model().money, 1'250'000);
    EXPECT_TRUE(showsText("亲您还没有宝箱哦"));
    EXPECT_FALSE(showsPicture("chest-get01.png"));

    for (const auto& [ret, text] : {std::pair{300, "宝箱数目已经达到了上限！"},
                                    {303, "存入宝箱的金币数量过多！"},
                                    {400, "存入宝箱错误"}}) {
        refuse("SafeBoxCreate", ret);
        store();
        EXPECT_EQ(lastToast(), text);
    }
}

TEST_F(ChestTest, ARowKeepsItsChestWhenALaterListIsRefused) {
    becomeVip(1);
    give(Item::Gold, 2'000'000);
    open();
    store();
    // The second chest is still stored, but the list that should show it is refused, so the row on
    // screen is the one from before.
    refuse("SafeBoxList");
    store();
    EXPECT_EQ(lastToast(), "获取宝箱信息错误");
    act("chest-get01.png");
    // Both millions were in chests, so this is the one taken out; the check below ties the request
    // to the number shown in its row.
    EXPECT_EQ(owned(Item::Gold), 1'000'000);
    EXPECT_TRUE(showsText(lastParams("SafeBoxGet")["seq"].asString()));
}

TEST_F(ChestTest, ALockedChestIsOpenedFromASecondAccount) {
    becomeVip(1);
    give(Item::Gold, 1'700'000);
    open();
    store();
    // Read before the second store, while firstSeq has only one chest to find.
    const std::string seq = firstSeq();
    store();
    act("chest-give01.png", 0);
    fill(0, "abcd1234");
    shot("chest-give.png");
    confirm();
    EXPECT_FALSE(find<ChestGive>());
    EXPECT_THAT(texts(), testing::IsSupersetOf({"abcd1234", "可赠送"}));
    EXPECT_THAT(sprites("chest-give01.png"), testing::SizeIs(1));
    shot("chest-own.png");

    signInOn(2);
    give(Item::Gold, 0);
    open("chest-rank01.png");
    fill(0, seq);
    fill(1, "abcd1235");
    act("chest-get01.png");
    EXPECT_EQ(lastToast(), "领取宝箱错误");
    shot("chest-open.png");
    // Only the password is typed again: the refusal has left the chest's number in its field.
    // After the success that field is empty.
    fill(1, "abcd1234");
    act("chest-get01.png");
    EXPECT_EQ(model().money, 1'000'000);
    EXPECT_TRUE(showsText("剩余钥匙：2,"));
    EXPECT_EQ(findAll<EditBox>().at(0)->text(), "");
    wait(0.6f);
    shot("chest-opened.png");
}

TEST_F(ChestTest, GoldGoesToThePlayerWhoWasLookedUp) {
    becomeVip(3);
    give(Item::Gold, 300'000);
    const int before = ownedBy(kBot, Item::Gold);
    open("chest-zhiyuan01.png");
    refuse("PlayerInfo");
    lookUp(999);
    EXPECT_EQ(lastToast(), "玩家信息获取错误");
    shot("transfer-find.png");
    describePlayer(kBot);
    lookUp(kBot);
    act("common-cancel01.png");
    EXPECT_EQ(find<EditBox>()->text(), std::to_string(kBot));
    act("chest-find01.png");

    int befriended = 0;
    routes().askToBeFriends = [&befriended](int uid) { befriended = uid; };
    // PlayerInfo replies share one place in the model. With another player in it, the friend
    // request and the transfer must still go to the one looked up on this page.
    describePlayer(kBot + 1);
    api().doPlayerInfo(kBot + 1);  // another screen fills the same slot
    act("chest-addfriend01.png");
    EXPECT_EQ(befriended, kBot);
    fill(0, "25");
    shot("transfer-amount.png");
    // The first confirm brings up the question with the amount and the ID, the second one answers
    // it and sends the gold.
    confirm();
    EXPECT_TRUE(showsText(fmt::format("您正在支援25.0万金币给ID为{}玩家", kBot)));
    confirm();
    EXPECT_EQ(lastToast(), "支援成功");
    EXPECT_EQ(ownedBy(kBot, Item::Gold), before + 250'000);
    // 300,000 - 250,000 - 5,000: the sender pays a fee on top, while the receiver gets the full
    // amount.
    EXPECT_TRUE(showsText("携带金币：4.5万"));
    EXPECT_EQ(find<EditBox>()->text(), "");
}

TEST_F(ChestTest, EachPageOfTheTransferTagsItsLines) {
    open("chest-zhiyuan01.png");
    describePlayer(kBot);
    struct Case {
        bool onPageTwo;
        const char* shown;
        int tag;
    };
    for (const Case& line : {Case{false, "请输入对方的玩家ID号，核实信息后进行支援", 100},
                             {false, "玩家ID：", 101},
                             {true, "支援金额：", 200},
                             {true, "万（支援单位以万为单位）", 210}}) {
        // The search button is there only on the first page, so the lookup that turns to page two
        // happens once, for the first line that needs it.
        if (line.onPageTwo && showsPicture("chest-find01.png")) lookUp(kBot);
        EXPECT_EQ(tagsOf(line.shown), std::vector{line.tag}) << line.shown;
    }
}

TEST_F(ChestTest, ARefusedTransferKeepsTheAmount) {
    open("chest-zhiyuan01.png");
    describePlayer(kBot);
    lookUp(kBot);
    fill(0, "50");
    confirm();
    confirm();
    EXPECT_EQ(lastToast(), "VIP必须达到VIP3以上才能够支援。");
    // The VIP rule stops the first try before anything is sent. After becomeVip the same page gets
    // as far as an error, and the typed amount has to survive both.
    EXPECT_EQ(requestsOf("Transfer"), 0);

    becomeVip(3);
    confirm();
    confirm();
    EXPECT_EQ(lastToast(), "支援错误");
    EXPECT_EQ(find<EditBox>()->text(), "50");
}

}  // namespace
}  // namespace support
