/*
 * Plays rounds of the caipiao through its panel: bets are pressed, the cards are rigged on the
 * server, and the outcome is checked in toasts, pictures and gold. Every test starts signed in
 * with 500,000 gold once betting is open. The state of the round lives in the model and not in the
 * panel, so results also arrive while the panel is closed, and messages can be pushed in to set a
 * phase or an outcome directly.
 */
#include "minigames/caipiao/Caipiao.h"

#include "minigames/caipiao/CaipiaoTimer.h"
#include "support/GameTest.h"

namespace cardhall {
namespace {

using standin::Item;

class CaipiaoTest : public support::GameTest {
protected:
    static constexpr int kGold = 500'000;

    CaipiaoTest() {
        signIn();
        give(Item::Gold, kGold);
        // Waiting for the betting phase here lets the tests bet at once.
        waitUntil([] { return lottery().isBetting(); });
    }

    static CaipiaoState& lottery() { return model().caipiao; }
    std::vector<Json::Value> bets() const { return sent(Connection::Caipiao, CaipiaoCmd::CLIENT_BET_REQ); }

    void openPanel() {
        Caipiao::startCaipiao();
        wait(0.4f);
    }
    void betOn(std::string_view type) {
        pressText(type);
        wait(0.4f);
    }
    void draw(const std::vector<int>& cards) {
        server().run([&](standin::Context& context) { context.dealer.rig("caipiao", cards); });
        // The cards have to be rigged before the round is drawn. The wait ends at the first
        // nonzero win_type, so it relies on the previous result having been cleared.
        waitUntil([] { return lottery().win_type != 0; });
        wait(0.6f);
    }
    void receive(std::string_view json) {
        push("caipiao", parseJson(json).value());
        wait(0.4f);
    }
};

TEST_F(CaipiaoTest, AWinningRoundAtTheCardTable) {
    press("lobby-venue-classes.png");
    slide();
    press("lobby-sub-venue-junior.png");
    waitForPicture("room-ready01.png");
    press("caipiao01.png");
    wait(0.4f);
    EXPECT_TRUE(showsText("您还没有投注，每注2万金币"));

    // One stake, then five more after the ratio button: 6 × 20,000 = 120,000. The press on another
    // type sends no request, because a round takes bets on a single type.
    betOn("对子");
    press("caipiao-ratio501.png");
    betOn("对子");
    betOn("豹子");
    EXPECT_EQ(bets().size(), 2u) << "the other areas are closed";
    EXPECT_TRUE(showsText("您已经投了 6 注，共 12万 金币"));
    EXPECT_EQ(owned(Item::Gold), kGold - 120'000);
    shot("caipiao-betting.png");

    draw({0x09, 0x19, 0x2c});
    shot("caipiao-won.png");
    const int won = owned(Item::Gold) - (kGold - 120'000);
    EXPECT_GT(won, 120'000);
    EXPECT_EQ(lastToast(), fmt::format("恭喜您的彩票中奖了, 获得{}金币。", won));
    EXPECT_TRUE(showsText("本期牌型：对子"));
    for (const char* picture : {"card_2c.png", "caipiao-duizi.png", "caipiao-succ.png"}) {
        EXPECT_TRUE(showsPicture(picture)) << picture;
    }
}

TEST_F(CaipiaoTest, TheResultArrivesWithThePanelClosedAndTheNextRoundStartsClean) {
    openPanel();
    press("caipiao-random501.png");
    wait(0.4f);
    EXPECT_EQ(lottery().my_count, 5);
    tap({30, 30});
    EXPECT_FALSE(Caipiao::getCaipiao());

    // The type was picked at random, so the cards are chosen to make it lose: a pair of nines
    // against type 1, three nines against the others. Five stakes of 20,000 are lost.
    draw(lottery().my_type == 1 ? std::vector{0x09, 0x19, 0x2c} : std::vector{0x09, 0x19, 0x29});
    EXPECT_EQ(lastToast(), "很遗憾，您的彩票没有中奖了, 亏了100000金币。");
    waitUntil([] { return model().money == kGold - 100'000; }, 120);

    openPanel();
    waitUntil([] { return lottery().isBetting(); });
    // Three face-down cards and the button for one bet show that nothing of the last round is
    // left.
    EXPECT_EQ(sprites("card_00.png").size(), 3u);
    EXPECT_TRUE(showsPicture("caipiao-random101.png"));
    EXPECT_TRUE(showsText("投注倒时计："));
}

TEST_F(CaipiaoTest, ARefusedBetWinsNoStamp) {
    openPanel();
    // One short of the 40,000 needed to bet at all, so the client refuses by itself and sends
    // nothing.
    give(Item::Gold, 39'999);
    betOn("豹子");
    EXPECT_EQ(lastToast(), "很遗憾，您的金币小于 40000，不能投注。");
    EXPECT_TRUE(bets().empty());

    // Enough for the minimum, but five stakes cost 100,000, which brings the other refusal.
    give(Item::Gold, 40'000);
    press("caipiao-ratio501.png");
    betOn("豹子");
    EXPECT_EQ(lastToast(), "金币不足，请充值。");
    // Three nines would have won on the chosen type, yet without an accepted bet the round shows
    // the failure stamp and adds no toast.
    draw({0x09, 0x19, 0x29});
    EXPECT_TRUE(showsPicture("caipiao-fail.png"));
    EXPECT_EQ(lastToast(), "金币不足，请充值。") << "there is no result to tell";
}

TEST_F(CaipiaoTest, TheTipFollowsThePhaseAndSurvivesNonsense) {
    openPanel();
    betOn("金花");
    receive(R"({"cmd": 4006, "state": 0, "flag": 0})");
    EXPECT_TRUE(showsText("准备倒时计："));
    EXPECT_TRUE(showsText("您还没有投注")) << "no draw has been heard of";

    receive(
        R"({"cmd": 4008, "win_type": 11, "holes": [999, -1], "my_count": 3, "win": 1, "win_bet": 2000000000})");
    EXPECT_EQ(lastToast(), "恭喜您的彩票中奖了, 获得6000000000金币。");
    EXPECT_TRUE(showsPicture("caipiao-danpai.png"));
    EXPECT_EQ(sprites("card_00.png").size(), 3u);
}

TEST_F(CaipiaoTest, AShortAbsenceSetsTheCountdownRight) {
    const int before = lottery().after;
    background(8);
    wait(1);
    // Eight seconds away and one of waiting make nine, with one second of tolerance for the tick.
    EXPECT_NEAR(lottery().after, before - 9, 1);
}

}  // namespace
}  // namespace cardhall
