#include "core/Utils.h"
#include "net/HttpAgent.h"
#include "support/GameTest.h"
#include "ui/dialogs/QuickBuy.h"

namespace support {
namespace {

/// The quick purchase, whose header shows the wallet, and the heartbeat, which brings the server's.
struct WalletOrderTest : GameTest {
    /// The heartbeat's poll, once a second.
    static constexpr int kFramesBetweenPolls = 30;

    WalletOrderTest() { signIn(); }

    void openQuickPurchase() {
        QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
        slide();
    }

    /// The server reads the next beat's wallet at once and keeps its answer back until deliverBeats().
    void holdNextBeat() {
        server().hold("HeartBeat");
        waitUntil([this] { return server().heldAnswers() > 0; }, 11);
    }
    /// And the client's next step that takes a beat's answer.
    void deliverBeats() {
        server().release("HeartBeat");
        wait(1.1f);
    }

    /// The poll that takes a beat's answer keeps the phase that it had at login, which a beat taken shows.
    void findWhenBeatsAreTaken() {
        model().onplay = -1;
        waitUntil([] { return model().onplay != -1; }, 11);
        director().overlay().add<Node>().every(kEveryFrame, [this] { ++framesSinceABeatWasTaken_; });
    }
    void stepToTheFrameBeforeABeatIsTaken() {
        while ((framesSinceABeatWasTaken_ + 1) % kFramesBetweenPolls != 0) step();
    }

    void expectServersWalletShown() {
        EXPECT_EQ(model().money, owned(Item::Gold));
        EXPECT_EQ(model().rmb, owned(Item::Diamonds));
        EXPECT_TRUE(showsText(Utils::toNum(owned(Item::Gold))));
        EXPECT_TRUE(showsText(Utils::toNum(owned(Item::Diamonds))));
    }

    /// The dearest package, which the dialog shows last.
    JsonView dearestGold() const {
        return gameConfig()["goodses"][std::min(8, gameConfig()["goodses"].size()) - 1];
    }

    int framesSinceABeatWasTaken_ = 0;
};

TEST_F(WalletOrderTest, ABeatReadBeforeAPurchaseAndAnsweredAfterItLeavesThePurchaseShown) {
    openQuickPurchase();
    give(Item::Diamonds, dearestGold()["rmb"].asInt());
    holdNextBeat();
    press("quick-buy01.png");
    wait(0.3f);
    ASSERT_EQ(lastToast(), "钻石兑换金币成功");
    ASSERT_EQ(owned(Item::Diamonds), 0);
    expectServersWalletShown();

    model().onplay = -7;
    deliverBeats();
    shot("wallet-after-old-beat.png");
    expectServersWalletShown();
    EXPECT_NE(model().onplay, -7) << "the beat's other news is taken";

    // A gift made on the server alone shows at the next beat, which is sent after the purchase arrived.
    const int uid = model().uid;
    ASSERT_TRUE(server().run(
        [&](standin::Context& context) { return context.wallets.change(uid, Item::Gold, 12'345); }));
    wait(11);
    expectServersWalletShown();
}

TEST_F(WalletOrderTest, APaymentCreditedWhileABeatIsOnItsWayIsShownAndSpentOnGold) {
    openQuickPurchase();
    give(Item::Diamonds, 20);
    holdNextBeat();
    pay(1000);
    ASSERT_GT(owned(Item::Diamonds), dearestGold()["rmb"].asInt());
    deliverBeats();
    wait(4);
    shot("wallet-after-payment.png");
    expectServersWalletShown();

    const int diamonds = owned(Item::Diamonds);
    press("quick-buy01.png");
    wait(0.3f);
    EXPECT_THAT(fakeHost().payments, testing::IsEmpty()) << "no second payment";
    EXPECT_EQ(server().requests("ExchangeMoney").size(), 1u);
    EXPECT_EQ(owned(Item::Diamonds), diamonds - dearestGold()["rmb"].asInt());
    expectServersWalletShown();
}

TEST_F(WalletOrderTest, APurchaseAnsweredInTheFrameThatTakesABeatReadBeforeItIsShown) {
    openQuickPurchase();
    give(Item::Diamonds, dearestGold()["rmb"].asInt());
    findWhenBeatsAreTaken();
    holdNextBeat();
    server().hold("ExchangeMoney");
    press("quick-buy01.png");
    ASSERT_EQ(server().heldAnswers(), 2);

    stepToTheFrameBeforeABeatIsTaken();
    model().onplay = -7;
    server().release("HeartBeat");
    server().release("ExchangeMoney");
    step();
    ASSERT_NE(model().onplay, -7) << "the beat is taken in this frame";
    ASSERT_EQ(lastToast(), "钻石兑换金币成功") << "and the purchase";
    wait(0.3f);
    shot("wallet-after-beat-and-purchase.png");
    expectServersWalletShown();
}

TEST_F(WalletOrderTest, AWalletPushedBeforeAnExchangeWasSentLeavesTheExchangesGoldWhenItIsPolled) {
    openQuickPurchase();
    give(Item::Diamonds, dearestGold()["rmb"].asInt());
    // The link takes one message a poll, so the wallet waits behind a few lines of the broadcast.
    for (int line = 0; line < 5; ++line)
        push("buzz", standin::object({{"cmd", 4003}, {"type", 0}, {"uid", 10001}, {"str", "欢迎"}}));
    push("buzz", standin::object({{"cmd", 4005},
                                  {"type", 0},
                                  {"money", int{model().money}},
                                  {"rmb", int{model().rmb}},
                                  {"coin", int{model().coin}}}));
    press("quick-buy01.png");
    wait(0.1f);
    ASSERT_EQ(lastToast(), "钻石兑换金币成功");
    ASSERT_EQ(model().money, owned(Item::Gold));

    waitUntil([this] { return lastToast() == "充值成功"; }, 2);
    wait(0.1f);
    shot("wallet-after-older-push.png");
    expectServersWalletShown();
}

TEST_F(WalletOrderTest, APaymentPushedAfterAnExchangeWasAnsweredIsShownThoughTheAnswerIsTakenLater) {
    openQuickPurchase();
    give(Item::Diamonds, dearestGold()["rmb"].asInt());
    server().hold("ExchangeMoney");
    press("quick-buy01.png");
    server().release("ExchangeMoney");
    settle();  // the answer has reached the client, and waits for the next frame
    // A payment is credited meanwhile, and its news comes off the broadcast link's socket before that frame.
    const int uid = model().uid;
    const Json::Value wallet = server().run([&](standin::Context& context) {
        EXPECT_TRUE(context.wallets.change(uid, Item::Diamonds, 20));
        return context.accounts.walletJson(uid);
    });
    push("buzz", standin::object({{"cmd", 4005},
                                  {"type", 0},
                                  {"money", wallet["money"]},
                                  {"rmb", wallet["rmb"]},
                                  {"coin", wallet["coin"]}}));
    ASSERT_EQ(owned(Item::Diamonds), 20);
    wait(0.5f);
    ASSERT_THAT(toasts(), testing::Contains("钻石兑换金币成功"));
    ASSERT_EQ(lastToast(), "充值成功");
    shot("wallet-after-answer-then-push.png");
    expectServersWalletShown();
}

TEST_F(WalletOrderTest, ACarBoughtWhileAnExchangeIsOnItsWayLeavesTheExchangesGold) {
    give(Item::Diamonds, 100'000);
    for (const char* picture :
         {"lobby-store01.png", "shop-car01.png", "shop-pay01.png", "qucik_money01.png"}) {
        press(picture);
        slide();
    }
    server().hold("ExchangeMoney");
    press("quick-buy01.png");
    back();  // the exchange goes on without the dialog
    slide();
    press("shop-reward-bg.png");
    slide();
    press("common-ok01.png");
    slide();
    ASSERT_EQ(lastToast(), "购买座驾成功");

    server().release("ExchangeMoney");
    wait(1);  // and the shop's wallet is shown anew
    ASSERT_EQ(lastToast(), "钻石兑换金币成功");
    shot("wallet-after-car-and-exchange.png");
    expectServersWalletShown();
}

}  // namespace
}  // namespace support
