#include "core/Utils.h"
#include "net/HttpAgent.h"
#include "support/GameTest.h"
#include "ui/dialogs/QuickBuy.h"

namespace support {
namespace {

/// The quick purchase, whose header shows the wallet, in the lobby.
struct WalletOrderTest : GameTest {
    WalletOrderTest() {
        signIn();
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
};

TEST_F(WalletOrderTest, ABeatReadBeforeAPurchaseAndAnsweredAfterItLeavesThePurchaseShown) {
    give(Item::Diamonds, dearestGold()["rmb"].asInt());
    holdNextBeat();
    press("quick-buy01.png");
    wait(0.3f);
    ASSERT_EQ(lastToast(), "钻石兑换金币成功");
    ASSERT_EQ(owned(Item::Diamonds), 0);
    expectServersWalletShown();

    model().msg_number = -7;
    deliverBeats();
    shot("wallet-after-old-beat.png");
    expectServersWalletShown();
    EXPECT_NE(model().msg_number, -7) << "the beat's other news is taken";

    // A gift made on the server alone shows at the next beat, which is sent after the purchase arrived.
    const int uid = model().uid;
    ASSERT_TRUE(server().run(
        [&](standin::Context& context) { return context.wallets.change(uid, Item::Gold, 12'345); }));
    wait(11);
    expectServersWalletShown();
}

TEST_F(WalletOrderTest, APaymentCreditedWhileABeatIsOnItsWayIsShownAndSpentOnGold) {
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

}  // namespace
}  // namespace support
