/*
 * Plays the lottery wheel through its screen and compares what the player sees, what the model
 * holds and what the server recorded. The fixture signs in, hands out 300,000 gold and opens the
 * wheel, so a test begins with the wheel at rest. rig() must come before the press that starts a
 * draw, because the server picks the slot. Balances and prizes are read after awaitRest(), which
 * returns once the start picture is back.
 */
#include "core/Utils.h"
#include "lobby/Lobby.h"
#include "lobby/venues/YuleVenue.h"
#include "minigames/wheel/Lottery.h"
#include "support/GameTest.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/shapes/WalletBar.h"

namespace cardhall {
namespace {

using standin::Item;

class WheelTest : public support::GameTest {
protected:
    static constexpr int kGold = 300'000;

    WheelTest() {
        signIn();
        give(Item::Gold, kGold);
        YuleVenue::startYuleVenue();
        slide();
        press("lobby-sub-venue-lottery.png");
        step();
    }

    // Gives one slot the whole weight and leaves the others at zero, so a draw by weight can land
    // only there. The slot indexes the array directly and must be below Lottery::kSlotCount.
    void rig(int slot) {
        std::array<int, Lottery::kSlotCount> weights{};
        weights[slot] = 1;
        server().run([&](standin::Context& context) {
            context.config["stand_in"]["wheel_weights"] = standin::arrayOf(weights);
        });
    }
    /// Returns how many slots the light has moved.
    int awaitRest() {
        const Lottery& wheel = *find<Lottery>();
        int steps = 0, lit = wheel.litSlot();
        waitUntil([&] {
            // std::exchange stores the current slot and yields the one seen before, so the test is
            // true just when the light has moved since the last check.
            if (std::exchange(lit, wheel.litSlot()) != wheel.litSlot()) ++steps;
            return showsPicture("lottery-start01.png");
        });
        return steps;
    }
};

TEST_F(WheelTest, StopsOnTheServersSlotAndShowsItsWallet) {
    shot("wheel.png");
    rig(12);
    const int cards = model().fanbei8;
    press("lottery-x1001.png");
    press("lottery-start01.png");
    // The stake leaves the shown balance before the light stops: 300,000 - 100,000 = 200,000,
    // written as 20.0 times 10,000.
    EXPECT_TRUE(showsText("20.0万"));

    const int steps = awaitRest();
    EXPECT_GE(steps, 46);
    // The light runs at least 46 steps and then at most one more round to reach the drawn slot.
    EXPECT_LE(steps, 46 + Lottery::kSlotCount);
    EXPECT_EQ(find<Lottery>()->litSlot(), 12);
    EXPECT_TRUE(showsText("+10+1张8倍翻倍卡"));
    EXPECT_EQ(model().fanbei8, cards + 10);
    EXPECT_EQ(model().money, kGold - 100'000);
    EXPECT_EQ(owned(Item::Gold), model().money);
    wait(1);
    shot("wheel-won.png");
}

TEST_F(WheelTest, APaymentThatArrivesWhileTheLightRunsStaysWhenItStops) {
    give(Item::Diamonds, 20);
    rig(12);  // cards, so that the draw's answer holds the diamonds as they were
    const int cards = model().fanbei8;
    press("lottery-start01.png");
    // Half a second is enough for the request to go out while the light still runs; the next line
    // makes sure of it.
    wait(0.5f);
    ASSERT_EQ(server().requests("Lottery").size(), 1u);
    pay(20);
    const int diamonds = owned(Item::Diamonds);
    ASSERT_GT(diamonds, 20);
    ASSERT_EQ(model().rmb, diamonds);

    awaitRest();
    EXPECT_EQ(model().fanbei8, cards + 1) << "the prize is taken";
    EXPECT_EQ(model().rmb, diamonds) << "the draw was read before the payment";
    EXPECT_EQ(find<WalletBar>()->child<Label>(11)->text(), Utils::toNum(diamonds));
    shot("wheel-after-payment.png");
}

TEST_F(WheelTest, ADrawLocksTheMultipleAndTheWayOut) {
    press("lottery-start01.png");
    press("lottery-x501.png");
    // The old multiple still shows, so the press on the other one had no effect during the draw.
    EXPECT_TRUE(showsPicture("lottery-x102.png"));
    back();
    EXPECT_EQ(lastToast(), "正在抽奖中，不能退出");
    awaitRest();

    press("lobby-help01.png");
    slide();
    shot("wheel-rules.png");
    press("common-close01.png");
    slide();
    press("recharge01.png");
    slide();
    back();
    slide();
    // The first step back closes only the purchase dialog and leaves the wheel open; the second
    // one leads to the lobby.
    EXPECT_FALSE(find<QuickBuy>());
    ASSERT_TRUE(find<Lottery>());
    back();
    waitFor<Lobby>(1);
}

TEST_F(WheelTest, AFailedDrawGivesTheStakeBack) {
    // One answer refuses the draw, the other reports success with an id that the wheel does not
    // accept. Both must end in the same toast with the gold back at 300,000, which also lets the
    // second pass start like the first.
    for (const char* answer : {R"({"ret": 400})", R"({"ret": 0, "data": {"id": 16}})"}) {
        toasts().clear();
        server().script("Lottery", parseJson(answer).value());
        press("lottery-start01.png");
        awaitRest();
        EXPECT_EQ(lastToast(), "抽奖错误，请检查您的网络是否正常") << answer;
        EXPECT_EQ(model().money, kGold);
    }
    // One gold short of the 100,000 limit. The request count stays at the two from the loop, so
    // this draw is turned down before it reaches the server.
    give(Item::Gold, 99'999);
    press("lottery-start01.png");
    EXPECT_EQ(lastToast(), "您的金币少于10万不能进行抽奖");
    EXPECT_EQ(server().requests("Lottery").size(), 2u);
}

TEST_F(WheelTest, APrizeOfNoKnownTypeIsAnEmptySlot) {
    configure("lottery_config", parseJson("[[7, 123], [-1, 123]]").value());
    // Opens the wheel again after the prizes have been changed, so that it is built from the new
    // list.
    Lottery::scene();
    step();
    EXPECT_FALSE(showsText("x123"));
    rig(1);
    press("lottery-start01.png");
    awaitRest();
    // The empty slot pays nothing, and the single stake of 10,000 stays spent.
    EXPECT_EQ(model().money, kGold - 10'000);
}

}  // namespace
}  // namespace cardhall
