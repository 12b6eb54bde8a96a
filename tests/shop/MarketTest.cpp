/*
 * Tests the gold market: its lists, the sell and buy dialogs and what they do to gold and
 * diamonds. Some tests trade for real between two accounts on the test server, others set up the
 * replies with answer and refuse so that rows, tags and texts are exact. Lots pass from a reply
 * into the list, and a button in a row leads to a dialog that has to act on that same lot. open
 * expects to start from the lobby.
 */
#include "shop/ShopFixture.h"
#include "shop/market/BusinessScene.h"
#include "shop/market/BusinessSell.h"
#include "shop/market/BusinessSellNumber.h"

namespace support {
namespace {

constexpr const char* kBuy = "business-buy01.png";
constexpr const char* kQuantity = "business-sell-show-number.png";

class MarketTest : public ShopFixture {
protected:
    void open() {
        tap(*find<Lobby>()->child(Lobby::Tag::Market));
        slide();
    }
    // Changes the server's settings, so it has to come before the list is loaded; afterwards the
    // market holds only lots the test itself has put up.
    void withoutBotLots() {
        server().run([](standin::Context& context) { context.config["stand_in"]["market"]["bot_lots"] = 0; });
    }
    // Needs the sell dialog to be open already, as the price goes into the first text field found.
    void sell(std::string_view price) {
        fill(0, price);
        act("business-sell-sell01.png");
    }
    /// The sellers' names from the top, for lots named by one letter.
    std::string order() {
        // Only texts that are exactly one of the three letters count, so captions and amounts do
        // not get mixed in.
        std::string names;
        for (const std::string& text : texts()) {
            if (text == "A" || text == "B" || text == "C") names += text;
        }
        return names;
    }
};

TEST_F(MarketTest, ALotIsSoldBoughtAndTakenBackWithOnlyTheFeeLost) {
    withoutBotLots();
    becomeVip(1);
    give(Item::Gold, 1'000'000);
    const int seller = model().uid;
    open();
    EXPECT_TRUE(showsText("金币市场为空"));
    EXPECT_FALSE(showsText("数量"));

    act("business-sell01.png");
    act("business-sell-sell01.png");
    EXPECT_EQ(lastToast(), "出售100000金币成功，售价8钻石");
    EXPECT_TRUE(showsText("10万"));
    EXPECT_FALSE(showsPicture(kBuy));

    act("business-sell01.png");
    shot("market-sell.png");
    act(kQuantity, 0);
    shot("market-quantity.png");
    act("business-sell-select01.png", 1);
    EXPECT_TRUE(showsText("成功出售系统将收取5%的金币(售价最低40钻石)"));
    sell("90");
    // Each sale takes the lot and a 5% fee: 1,000,000 - 105,000 - 525,000.
    EXPECT_EQ(owned(Item::Gold), 370'000);

    signInOn(2);
    give(Item::Gold, 0);
    // Eight diamonds pay for the first lot exactly but not for the one priced 90, which is tried
    // first and refused.
    give(Item::Diamonds, 8);
    open();
    act(kBuy, 1);
    confirm();
    EXPECT_EQ(lastToast(), "购买错误");
    act(kBuy, 0);
    confirm();
    EXPECT_EQ(lastToast(), "成功购买100000金币");
    EXPECT_EQ(model().rmb, 0);
    EXPECT_TRUE(showsText("10.0万"));
    EXPECT_EQ(ownedBy(seller, Item::Diamonds), 28);

    signInOn(1);
    open();
    act("business-myshop01.png");
    shot("market-own.png");
    EXPECT_TRUE(showsText("已出售"));
    act("business-callback01.png");
    // Taking a lot back returns its fee too, 500,000 + 25,000. In the end the seller is short of
    // the 100,000 sold and its fee of 5,000, hence 895,000.
    EXPECT_EQ(lastToast(), "回收金币成功，回收525000金币");
    EXPECT_EQ(model().money, 895'000);
    EXPECT_FALSE(showsPicture("business-callback01.png"));
}

TEST_F(MarketTest, TheListLiesBetweenTheTabsAndTheWallet) {
    open();
    shot("market.png");
    const Rect list = find<ScrollView>()->worldBox();
    // y grows upwards: the list's lower edge must lie above the sell button and its top below the
    // tabs.
    EXPECT_GT(list.y, sprites("business-sell01.png").at(0)->worldBox().top());
    EXPECT_LT(list.top(), sprites("business-myshop01.png").at(0)->worldBox().y);
    act(kBuy, 0);
    shot("market-buy.png");
}

TEST_F(MarketTest, TheHeadersPlusButtonsAre116By40AndLeaveTheAmountsClear) {
    give(Item::Gold, 3'000'000);
    // Long amounts, so that the labels come as near to the plus buttons as they are likely to.
    give(Item::Diamonds, 99'999);
    open();
    shot("market-header.png");
    const Node& panel = *sprites("business-bg.png").at(0);
    const Point origin = panel.worldBox().origin();
    struct Case {
        int button, label;
        float right;
        std::string_view shown;
    };
    // right is measured from the panel's left edge. The first button thus reaches from 510 - 116 =
    // 394 to 510, and both reach from 15 to 55 in height around their centre at 35.
    for (const Case& plus : {Case{410, 11, 510, "qucik_money02.png"}, {411, 111, 792, "qucik_rmb02.png"}}) {
        const Node& button = *panel.child(plus.button);
        const Rect box = button.worldBox();
        EXPECT_EQ(box.size(), Size(116, 40)) << plus.button;
        EXPECT_EQ(box.right(), origin.x + plus.right);
        EXPECT_EQ(box.center().y, origin.y + 35);
        const Rect picture = button.child<MenuItem>(10)->worldBox();  // which takes the taps
        // The overlap equals the picture only if no part of it sticks out of the button.
        EXPECT_EQ(box.intersection(picture), picture) << "the picture fits in the button";
        const Label& amount = *panel.child<Label>(plus.label);
        EXPECT_LT(amount.worldBox().right(), picture.x) << amount.text();
        tap(picture.center());
        slide();
        EXPECT_TRUE(showsPicture(plus.shown)) << plus.button;
        // The purchase popup has to be gone before the next button is tapped.
        Popup::find<QuickBuy>()->close();
        slide();
    }
}

TEST_F(MarketTest, ASortedRowBuysItsOwnLotEvenAfterARefusedRefresh) {
    answer("BourseList", R"({"bourselist": [{"id": 1, "name": "A", "money": 3, "rmb": 2},
        {"id": 2, "name": "B", "money": 1, "rmb": 3}, {"id": 3, "name": "C", "money": 2, "rmb": 1}]})");
    open();
    // The headings are pressed one after another on the same list. Quantities 1, 2, 3 give B, C, A
    // and prices 1, 2, 3 give C, A, B. The seller heading is expected to leave the order it finds,
    // and the ratio heading to give the order of the reply.
    for (const auto& [heading, names] :
         {std::pair{"数量", "BCA"}, {"卖家", "BCA"}, {"比例", "ABC"}, {"售价", "CAB"}}) {
        pressText(heading);
        EXPECT_EQ(order(), names) << heading;
    }
    refuse("BourseList");
    act("business-refresh01.png");
    EXPECT_EQ(lastToast(), "查询列表错误");
    act(kBuy, 0);
    confirm();
    // C, with id 3, is on top after the last sort. Going by the position in the reply would have
    // bought lot 1.
    EXPECT_EQ(lastParams("BourseBuy")["sid"], 3);
}

TEST_F(MarketTest, RowsButtonsAndCaptionsCarryTheirTags) {
    answer("BourseList", fmt::format(R"({{"bourselist": [{{"id": 5, "name": "A", "suid": 1}},
        {{"id": 6, "name": "B", "suid": {}}}, {{"id": 8, "name": "C", "suid": 2}}]}})",
                                     model().uid));
    answer("BourseMyList", R"({"bourselist": [{"id": 7, "status": 0}, {"id": 9, "status": 1},
        {"id": 12, "status": 0}]})");
    open();
    struct Case {
        const char* page;  ///< the tab's picture
        const char* shown;
        std::vector<int> tags;
    };
    // In the market a buy button's tag is 400 plus the lot's position, and the player's own lot in
    // the middle has no button but keeps its number: 400, 402. Among the player's own lots it is
    // 400 plus the id, 407 and 412, and the one with status 1 has no button.
    for (const Case& each : {Case{"business-moneyshop01.png", kBuy, {400, 402}},
                             {"business-moneyshop01.png", "数量", {16}},
                             {"business-moneyshop01.png", "售价", {19}},
                             {"business-myshop01.png", "business-callback01.png", {407, 412}},
                             {"business-myshop01.png", "卖家", {12}}}) {
        // A tab's picture is looked for first, because it is not shown while its own page is open.
        if (showsPicture(each.page)) act(each.page);
        EXPECT_EQ(tagsOf(each.shown), each.tags) << each.shown;
    }
    answer("BourseMyList", R"({"bourselist": []})");
    act("business-refresh01.png");
    EXPECT_EQ(tagsOf("我的商品为空"), std::vector{17});
}

TEST_F(MarketTest, APurchaseThatEmptiesTheMarketKeepsTheCaptions) {
    answer("BourseList", R"({"bourselist": [{"id": 5, "name": "A", "money": 100, "rmb": 1}]})");
    open();
    // The reply to a purchase carries the new list: first one other lot, then none. The toast says
    // 100 both times although B holds 200, so the number comes from give_money.
    for (const char* lots : {R"([{"id": 6, "name": "B", "money": 200, "rmb": 2}])", "[]"}) {
        answer("BourseBuy",
               fmt::format(R"({{"bourselist": {}, "money": 300, "rmb": 7, "give_money": 100}})", lots));
        act(kBuy, 0);
        confirm();
        EXPECT_EQ(lastToast(), "成功购买100金币");
        EXPECT_TRUE(showsText("数量") && showsText("比例")) << lots;
    }
    EXPECT_TRUE(showsText("金币市场为空"));
    EXPECT_FALSE(showsPicture("business-refresh01.png") || showsPicture("business-white01.png"));
    EXPECT_EQ(model().rmb, 7);
}

TEST_F(MarketTest, ARefusedSaleKeepsTheDialog) {
    open();
    act("business-sell01.png");
    // 2^32 + 10, which would pass as a price of 10 if cut to 32 bits. It must be stopped before
    // any request goes out.
    sell("4294967306");
    EXPECT_EQ(lastToast(), "出售错误");
    EXPECT_EQ(requestsOf("BourseSell"), 0);

    for (const auto& [ret, text] : {std::pair{301, "出售金币为空或所填钻石为空或钻石为0"},
                                    {302, "出售商品个数超过限定个数"},
                                    {303, "金币不足，金币出售后不能低于2万"},
                                    {304, "出售金币价格过低"},
                                    {305, "您VIP等级不够"},
                                    {306, "您正在游戏中，不能出售"},
                                    {307, "出售错误"}}) {
        refuse("BourseSell", ret);
        // The dialog is never opened again in this loop, so each round also shows that the refusal
        // before left it in place. A price that is no number is sent as 0.
        sell("x");
        EXPECT_EQ(lastToast(), text);
    }
    EXPECT_EQ(lastParams("BourseSell")["srmb"], 0);
}

TEST_F(MarketTest, TheMinimumPriceCountsWholeMultiplesAndSurvivesAZero) {
    model().bourse_rmb_ratio = 10;
    model().bourse_money = {100'000};
    // 250,000 holds 100,000 twice as a whole, so 2 * 10; the rest does not count. With
    // bourse_money cleared, one multiple is charged.
    EXPECT_EQ(minimumPrice(250'000), 20);
    model().bourse_money = {};
    EXPECT_EQ(minimumPrice(250'000), 10);
}

TEST_F(MarketTest, TheBackKeyClosesTheMarketWhateverIsOpenOverIt) {
    open();
    act(kBuy, 0);
    back();
    slide();
    EXPECT_FALSE(find<BusinessScene>() || find<AlertDialog>());

    open();
    act("lobby-add01.png", sprites("lobby-add01.png").size() - 1);
    EXPECT_EQ(model().payPos, 40);
    back();
    // Unlike the question before a purchase, this popup outlives the market and takes a back key
    // of its own.
    EXPECT_TRUE(!find<BusinessScene>() && find<QuickBuy>());
    back();
    slide();
    EXPECT_FALSE(find<QuickBuy>());

    becomeVip(1);
    give(Item::Gold, 1'000'000);
    open();
    act("business-sell01.png");
    act(kQuantity, 0);
    // The sell dialogs stay when the market beneath them closes, and the sale must still go
    // through. The count is kept to show that no list is loaded for a market that is gone.
    const std::size_t loads = requestsOf("BourseList");
    back();
    EXPECT_TRUE(!find<BusinessScene>() && find<BusinessSell>() && find<BusinessSellNumber>());
    act("business-sell-select01.png", 1);
    act("business-sell-sell01.png");
    EXPECT_EQ(lastToast(), "出售500000金币成功，售价40钻石");
    EXPECT_FALSE(find<BusinessSell>());
    EXPECT_EQ(requestsOf("BourseList"), loads);
    EXPECT_TRUE(find<Lobby>());
}

TEST_F(MarketTest, ItsDialogsGoWithIt) {
    open();
    act("business-sell01.png");
    // Starting the market while it is open replaces it. Here the sell dialog goes with the old
    // one, whereas the back key in the test above leaves it standing.
    BusinessScene::startBusinessScene(BusinessScene::Page::OwnLots);
    slide();
    EXPECT_FALSE(find<BusinessSell>());
    EXPECT_THAT(findAll<BusinessScene>(), testing::SizeIs(1));
    EXPECT_TRUE(showsText("我的商品为空"));
}

}  // namespace
}  // namespace support
