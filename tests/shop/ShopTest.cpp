/*
 * Walks through the shop's gold, prop, car and VIP pages as a player would, and compares the
 * device's model with the requests, payments and accounts on the scripted server. Most purchases
 * follow one path: a press on a card, a question, confirm(), then a toast and a changed balance.
 * Several tests change the wallet, the car list or the timing of an answer between those steps, so
 * the order of the lines is what they test.
 */
#include "shop/store/Shop.h"

#include "shop/ShopFixture.h"
#include "shop/store/CarShop.h"

namespace support {
namespace {

// Cards on a page share one picture, so the tests pick them by index, counted from the top left by
// act().
constexpr const char* kBuy = "shop-btn01.png";
constexpr const char* kCarCard = "shop-reward-bg.png";

class ShopTest : public ShopFixture {
protected:
    // Without a tab the shop stays on the page it opens with, where gold is sold.
    void open(std::string_view tab = {}) {
        act("lobby-store01.png");
        if (!tab.empty()) act(tab);
    }
};

TEST_F(ShopTest, GoldIsBoughtAfterAConfirmation) {
    give(Item::Gold, 1000);
    give(Item::Diamonds, 10);
    open();
    shot("shop-gold.png");
    EXPECT_THAT(sprites("money01.png"), testing::SizeIs(2));
    EXPECT_THAT(sprites("shop-flag.png"), testing::SizeIs(1));

    // Index 2 is the third card: 100000 gold for all 10 diamonds. Cancelling first proves that the
    // question alone sends no request.
    act(kBuy, 2);
    EXPECT_TRUE(showsText("您正在购买100000金币，确定购买吗？"));
    act("common-cancel01.png");
    EXPECT_TRUE(showsText("放弃了购买"));
    EXPECT_EQ(requestsOf("ExchangeMoney"), 0);

    act(kBuy, 2);
    confirm();
    EXPECT_EQ(lastToast(), "钻石兑换金币成功");
    EXPECT_EQ(model().rmb, 0);
    // 1000 + 100000 = 101000 gold, which is shown as 10.1 times ten thousand.
    waitForText("10.1万", 1);
    scrollToEnd();
    shot("shop-gold-end.png");
    EXPECT_TRUE(showsPicture("money06.png"));
}

TEST_F(ShopTest, EachPageAnswersShortDiamondsInItsOwnWay) {
    give(Item::Diamonds, 0);
    open();
    // The gold page skips the quick-buy dialog and starts a payment at once; the pages in the loop
    // below open the dialog instead and only record their payPos.
    act(kBuy, 1);
    ASSERT_THAT(fakeHost().payments, testing::SizeIs(1));
    EXPECT_EQ(fakeHost().payments[0].amount, 6);
    EXPECT_THAT(fakeHost().payments[0].extra, testing::StartsWith("pos=10#"));
    EXPECT_FALSE(find<QuickBuy>());

    struct Case {
        const char *tab, *button;
        int payPos;
    };
    for (const Case& page : {Case{"shop-prop01.png", kBuy, 11},
                             {"shop-car01.png", kCarCard, 11},
                             {"shop-vip01.png", kBuy, 12}}) {
        act(page.tab);
        act(page.button, 0);
        EXPECT_TRUE(find<QuickBuy>()) << page.tab;
        EXPECT_EQ(model().payPos, page.payPos) << page.tab;
        // The dialog has to be gone before the next tab is pressed, and closing it must leave the
        // shop open.
        back();
        slide();
        ASSERT_TRUE(find<Shop>() && !find<QuickBuy>());
    }
    // Still the one payment from the gold page: opening the quick-buy dialog three times has
    // started none.
    EXPECT_THAT(fakeHost().payments, testing::SizeIs(1));
    back();
    EXPECT_TRUE(find<Lobby>());
}

TEST_F(ShopTest, DiamondsLostDuringTheQuestionStartAPaymentExceptForACar) {
    open();
    // The 20 diamonds get the press past the first balance check, so the question appears;
    // emptying the wallet before confirm() makes the second check fail.
    const auto buyAndLose = [this](const char* button) {
        give(Item::Diamonds, 20);
        act(button, 0);
        give(Item::Diamonds, 0);
        confirm();
    };
    buyAndLose(kBuy);
    act("shop-prop01.png");
    buyAndLose(kBuy);
    act("shop-car01.png");
    buyAndLose(kCarCard);

    // Gold and the prop each start a payment, in that order, so index 1 is the prop's. The car
    // adds none and ends in an error toast.
    ASSERT_THAT(fakeHost().payments, testing::SizeIs(2));
    EXPECT_THAT(fakeHost().payments[1].extra, testing::StartsWith("pos=11#"));
    // The counts are unsigned, so a sum of zero means that neither request was sent.
    EXPECT_EQ(requestsOf("ExchangeMoney") + requestsOf("ExchangeProp"), 0);
    EXPECT_EQ(lastToast(), "购买座驾错误");
}

TEST_F(ShopTest, PropsAndKeysAreBought) {
    const int swaps = model().huanpai, keys = model().yaoshi;
    open("shop-prop01.png");
    shot("shop-props.png");
    act(kBuy, 0);
    confirm();
    EXPECT_EQ(lastToast(), "钻石兑换道具成功");
    EXPECT_EQ(model().huanpai, swaps + 1);

    scrollToEnd();
    // The key is the last card. The index is taken after scrolling, from the buttons that are
    // shown then.
    act(kBuy, sprites(kBuy).size() - 1);
    confirm();
    EXPECT_EQ(model().yaoshi, keys + 1);
    // The device's diamonds must agree with the account's after two purchases.
    EXPECT_EQ(model().rmb, owned(Item::Diamonds));

    refuse("ExchangeProp");
    act(kBuy, 1);
    confirm();
    EXPECT_EQ(lastToast(), "兑换错误");
    // A refused exchange must not be counted on the device.
    EXPECT_EQ(model().yaoshi, keys + 1);
}

TEST_F(ShopTest, AQuickExchangeFromThePropPageAsksForTheWallet) {
    constexpr int kPlayerInfoRequest = 1005;
    // Two diamonds are too few for the gift pack, so the press opens the quick-buy dialog.
    give(Item::Diamonds, 2);
    open("shop-prop01.png");
    scrollToEnd();
    act(kBuy, sprites(kBuy).size() - 3);  // the gift pack
    act("qucik_money01.png");
    // Counted just before the exchange, so that the difference of one belongs to it and not to
    // earlier requests.
    const std::size_t before = sent(Connection::Wanren, kPlayerInfoRequest).size();
    act("quick-buy01.png", 0);
    EXPECT_EQ(sent(Connection::Wanren, kPlayerInfoRequest).size(), before + 1);

    // Also when the player has left the shop before the exchange was answered.
    give(Item::Diamonds, 2);
    // Held before the press, so the answer is still outstanding while the two back steps close
    // first the dialog and then the shop.
    server().hold("ExchangeMoney");
    act("quick-buy01.png", 0);
    back();
    slide();
    back();
    slide();
    ASSERT_TRUE(find<Lobby>());
    server().release("ExchangeMoney");
    // Without this the success toast of the first exchange could satisfy the check below.
    toasts().clear();
    wait(0.5f);
    EXPECT_EQ(lastToast(), "钻石兑换金币成功");
    EXPECT_EQ(sent(Connection::Wanren, kPlayerInfoRequest).size(), before + 2);
}

TEST_F(ShopTest, TheCarListIsAskedForUntilItArrivesAndACarIsBought) {
    refuse("MotoringList");
    open("shop-car01.png");
    EXPECT_EQ(lastToast(), "信息获取错误");
    const auto* grid = find<CarShop>()->child<TableView>(kCardGridTag);
    ASSERT_TRUE(grid);
    // The grid exists but is empty after the refusal.
    EXPECT_EQ(grid->count(), 0);
    server().unscript("MotoringList");
    for (int i = 0; i < 2; ++i) {
        act("shop-vip01.png");
        act("shop-car01.png");
    }
    // The refused request and the one sent on the first return make two. The second return finds
    // the list loaded and asks no more.
    EXPECT_EQ(requestsOf("MotoringList"), 2);
    shot("shop-cars.png");

    give(Item::Diamonds, 18);
    act(kCarCard, 1);
    confirm();
    EXPECT_EQ(lastToast(), "购买座驾成功");
    // The second card is the car at index 1 of motoring, and its price of 18 uses up the wallet.
    EXPECT_EQ(model().motoring[1], 1);
    EXPECT_EQ(model().rmb, 0);
}

TEST_F(ShopTest, ACarALockAndAKeyBoughtWhileABeatIsOnItsWayStayWhenItIsAnswered) {
    give(Item::Diamonds, 100'000);
    server().hold("HeartBeat");  // read on the server at once, before any purchase
    // The purchases may start only once a beat's answer is held; otherwise there would be no stale
    // answer to release later.
    waitUntil([this] { return server().heldAnswers() > 0; }, 11);
    open("shop-car01.png");
    act(kCarCard, 1);
    confirm();
    ASSERT_EQ(lastToast(), "购买座驾成功");
    act("shop-prop01.png");
    scrollToEnd();
    for (std::size_t fromTheEnd : {1, 2}) {  // a key, then a lock
        act(kBuy, sprites(kBuy).size() - fromTheEnd);
        confirm();
        ASSERT_EQ(lastToast(), "钻石兑换道具成功");
    }
    const int uid = model().uid;
    // The server's state after the purchases and before the release is what the model is measured
    // against.
    const standin::Account account =
        server().run([uid](standin::Context& context) { return context.accounts.get(uid); });
    const int keys = owned(Item::Key), locks = owned(Item::Lock);
    // If these were zero, a stale beat that wiped the purchases would look the same as one that
    // did not.
    ASSERT_EQ(account.cars[1], 1);
    ASSERT_GT(keys, 0);
    ASSERT_GT(locks, 0);

    server().release("HeartBeat");
    wait(1.1f);
    EXPECT_EQ(model().motoring, account.cars);
    EXPECT_EQ(model().yaoshi, keys);
    EXPECT_EQ(model().jiamisuo, locks);
    EXPECT_EQ(model().rmb, owned(Item::Diamonds));
}

TEST_F(ShopTest, AShortCarListDrawsWhatExistsAndKeepsEachCarsOwnPrice) {
    answer("MotoringList",
           R"({"motorings": [{"id": 7, "name": "甲", "rmb": 5}, {"id": 1, "name": "乙", "rmb": 900}]})");
    open("shop-car01.png");
    EXPECT_THAT(sprites(kCarCard), testing::SizeIs(2));
    act(kCarCard, 0);
    confirm();
    // The first card must send the entry's id 7, not its position. The second costs 900, more than
    // the wallet holds, so it leads to the quick-buy dialog.
    EXPECT_EQ(lastParams("MotoringBuy")["mid"], 7);
    act(kCarCard, 1);
    EXPECT_TRUE(find<QuickBuy>());
}

TEST_F(ShopTest, ACarPurchaseRedrawsTheCardsFromTheListAsItIsNow) {
    answer("MotoringList", R"({"motorings": [{"id": 1, "name": "甲", "rmb": 5}]})");
    open("shop-car01.png");
    answer("MotoringList", R"({"motorings": [{"id": 1, "name": "乙", "rmb": 5}]})");
    // The shared list now says 乙 while the cards still show 甲; the purchase is what makes them
    // draw again.
    api().doCarShopGet();  // another screen fills the same slot
    step();
    EXPECT_TRUE(showsText("甲"));
    give(Item::Diamonds, 1000);  // the server's own price
    act(kCarCard, 0);
    confirm();
    EXPECT_EQ(lastToast(), "购买座驾成功");
    EXPECT_TRUE(showsText("乙") && !showsText("甲"));
}

TEST_F(ShopTest, TheVipPageTellsWhatTheNextLevelCosts) {
    open("shop-vip01.png");
    shot("shop-vip.png");
    // This text has a full-width colon, the one for higher levels an ASCII colon and a space. The
    // comparison is exact, so the two must not be made alike.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"还不是VIP", "升级到VIP1还需：", "6元"}));

    // becomeVip() changes the account and the model, and the shop is shown anew so that the page
    // is built from that level.
    const auto reopenAt = [this](int level) {
        becomeVip(level);
        director().show<Shop>(Shop::Page::Vip);
        step();
    };
    reopenAt(5);
    EXPECT_TRUE(showsPicture("shop-vip02.png"));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"VIP5", "升级到VIP6还需: ", "500元"}));
    reopenAt(18);
    EXPECT_TRUE(showsText("VIP18"));
    EXPECT_FALSE(showsText("还需"));
}

TEST_F(ShopTest, OnlyItsCrossClosesTheHelp) {
    open();
    act("shop-help01.png");
    shot("shop-help.png");
    // A tap at a bare position near the screen's corner, which must leave the help open.
    tap({20, 20});
    slide();
    EXPECT_TRUE(showsPicture("shop-help.png"));
    act("common-close01.png");
    EXPECT_FALSE(showsPicture("shop-help.png"));
}

}  // namespace
}  // namespace support
