/*
 * Plays the slot machine through its screen against a rigged server, checking toasts, pictures and
 * gold from the bet through the card changes to the payout. The fixture enters the machine with
 * 300,000 gold, and its helpers wait for the end button, which marks a hand ready for the next
 * choice. The last tests take parts by themselves: the announcements, the timing of a reel, and
 * the shuffled strip that a reel runs through.
 */
#include <cstdlib>

#include "lobby/Lobby.h"
#include "lobby/venues/YuleVenue.h"
#include "minigames/slot/CardBase.h"
#include "minigames/slot/SlotMachine.h"
#include "minigames/slot/SlotTip.h"
#include "support/GameTest.h"
#include "ui/dialogs/QuickBuy.h"

namespace cardhall {
namespace {

using standin::Item;

class SlotTest : public support::GameTest {
protected:
    static constexpr int kGold = 300'000;

    SlotTest() {
        signIn();
        give(Item::Gold, kGold);
        YuleVenue::startYuleVenue();
        slide();
        press("lobby-sub-venue-slot.png");
        step();
    }

    // The first three cards are dealt to the reels, and any further ones replace changed cards in
    // the order of the changes.
    void deal(const std::vector<int>& cards) {
        server().run([&](standin::Context& context) { context.dealer.rig("slot", cards); });
        press("slot-start01.png");
        waitForPicture("slot-end01.png");
    }
    void change(int reel) {
        tap(*sprites("slot-change01.png").at(reel));
        waitForPicture("slot-end01.png");
    }
    void fail(const std::string& action) { server().script(action, 500, ""); }
};

TEST_F(SlotTest, AGameWithThreeChanges) {
    shot("slot.png");
    press("slot-sub01.png");
    press("slot-add01.png");
    deal({0x07, 0x12, 0x2d, 0x17, 0x05, 0x37});
    for (const char* card : {"card_07.png", "card_12.png", "card_2d.png"})
        EXPECT_TRUE(showsPicture(card)) << card;
    EXPECT_EQ(model().money, kGold - 20'000);

    // At a bet of 20,000 the changes cost 30,000, 20,000 and 10,000. Reel 1 turns 0x12 into 0x17,
    // and reel 2 goes from 0x2d over 0x05 to 0x37, which makes three sevens worth twenty times the
    // bet.
    for (const auto& [reel, spent] : {std::pair{1, 50'000}, {2, 70'000}, {2, 80'000}}) {
        change(reel);
        EXPECT_EQ(model().money, kGold - spent);
    }
    // A fourth change is refused and leaves the hand as it is.
    change(0);
    EXPECT_EQ(lastToast(), "已经用完了换牌机会");
    EXPECT_TRUE(showsPicture("card_37.png"));
    EXPECT_EQ(sprites("slot-tip-box.png").at(0)->position(), Point(80, 159 + 7 * 44));
    shot("slot-choosing.png");

    press("slot-end01.png");
    waitForText("+400000");
    EXPECT_EQ(model().money, kGold - 80'000 + 400'000);
    EXPECT_EQ(owned(Item::Gold), model().money);
    wait(1);
    shot("slot-won.png");
    EXPECT_TRUE(showsPicture("slot-tip-change3.png"));
}

TEST_F(SlotTest, TooLittleGoldSendsNothing) {
    give(Item::Gold, 199'999);
    press("slot-start01.png");
    EXPECT_EQ(lastToast(), "您的金币少于20万不能进行游戏");

    give(Item::Gold, 200'000);
    // Adding to the highest bet must not raise it further: the whole 200,000 are staked and the
    // purse is empty.
    press("slot-max01.png");
    press("slot-add01.png");
    deal({});
    EXPECT_EQ(model().money, 0);
    change(0);
    EXPECT_EQ(lastToast(), "金币不足，无法换牌，请充值!");
    EXPECT_TRUE(server().requests("SlotChange").empty());
}

TEST_F(SlotTest, HoldsThePlayerFromTheBetUntilAnEndHasBeenTried) {
    // A failed start brings the start button back, so the player can try again.
    fail("SlotStart");
    press("slot-start01.png");
    waitForPicture("slot-start01.png");
    EXPECT_EQ(lastToast(), "老虎机开始错误，请检查您的网络是否正常");
    server().unscript("SlotStart");

    // While the answer is held, the bet may already have been taken, so leaving is refused even
    // before any cards are shown.
    server().hold("SlotStart");
    press("slot-start01.png");
    back();
    EXPECT_EQ(lastToast(), "游戏中不能退出");
    server().release("SlotStart");
    waitForPicture("slot-end01.png");

    fail("SlotChange");
    change(0);
    EXPECT_EQ(lastToast(), "老虎机换牌错误，请检查您的网络是否正常");
    // The failed change has not been counted, as three are still offered.
    EXPECT_TRUE(showsPicture("slot-tip-change3.png"));
    back();
    EXPECT_EQ(lastToast(), "游戏中不能退出");

    fail("SlotEnd");
    press("slot-end01.png");
    waitForPicture("slot-end01.png");
    EXPECT_EQ(lastToast(), "老虎机结束错误，请检查您的网络是否正常");
    // The end button stays after a failed end, but one attempt is enough to let the player leave.
    back();
    waitFor<Lobby>(1);
}

TEST_F(SlotTest, BothOfTheOverlappingButtonsCanBePressed) {
    press("lobby-help01.png");
    slide();
    EXPECT_TRUE(showsText("摇摇乐使用一副"));
    shot("slot-rules.png");
    press("common-close01.png");
    slide();
    const Rect recharge = sprites("recharge01.png").at(0)->worldBox();
    tap({recharge.x + 40, recharge.center().y});
    slide();
    EXPECT_TRUE(find<QuickBuy>());
}

TEST_F(SlotTest, AnnouncementsGoByThemselves) {
    SlotTip& tip = *find<SlotTip>();
    // Runs one below zero and up to the count itself, so numbers without a hand are passed in as
    // well.
    for (int type = -1; type <= kSlotHandCount; ++type) tip.showWinType(type);
    tip.showWinMoney(500);
    EXPECT_EQ(sprites("slot-win-type-light.png").size(), 9u);
    EXPECT_TRUE(showsText("+500"));
    wait(3.1f);
    EXPECT_TRUE(tip.children().empty());
}

TEST_F(SlotTest, AReelRestsExactlyOnItsCardAfterAFixedNumberOfFrames) {
    bool stopped = false;
    Scene& scene = director().scene();
    auto& reel = scene.add<CardBase>({.at = {200, 200}}, Selector(&scene, [&stopped] { stopped = true; }));
    // The same reel is started six times, so a run must leave nothing behind that shifts the next
    // one.
    for (int run = 0; run < 6; ++run) {
        reel.start(0x3c);
        // Starting at -1 makes frame the zero-based number of the step in which the reel stopped.
        // The limit of 400 ends the loop for a reel that never stops, and the check below then
        // fails.
        int frame = -1;
        for (stopped = false; !stopped && frame < 400; ++frame) step();
        // The division rounds down, so the next check holds only for 221 plus whole multiples of
        // 30. Frame 251 gives index 6 and a strip at -900, while 260 also gives 6 but is not 251.
        const int stopIndex = 5 + (frame - 221) / 30;
        EXPECT_EQ(frame, 221 + 30 * (stopIndex - 5));
        EXPECT_EQ(sprites("card_3c.png").at(0)->parent()->position().y, -150 * stopIndex);
    }
}

TEST(CardListTest, ShufflesAsTheCLibrarysGeneratorWould) {
    // The starting order matters as much as the seed: 48 cards without aces, rank by rank and suit
    // by suit within a rank, less the card to stop on.
    std::vector<int> deck;
    for (int rank = 2; rank <= 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit) deck.push_back(suit << 4 | rank);
    }
    std::erase(deck, 0x15);
    srand48(1'780'000'000 + 3 * 4);
    // Runs forward and draws one number per step, from 0 to i. Another direction or an extra draw
    // would give a different strip from the same seed.
    for (std::size_t i = 1; i < deck.size(); ++i) std::swap(deck[i], deck[lrand48() % (i + 1)]);
    // The card to stop on replaces whatever the shuffle put at index 6, so it appears once and in
    // the place where the reel halts.
    deck[6] = 0x15;

    const CardList::Cards strip = CardList::shuffled(0x15, 6, 4, 1'780'000'000);
    // Compares the length of the strip alone, so cards of the deck beyond it do not matter.
    EXPECT_TRUE(std::equal(strip.begin(), strip.end(), deck.begin()));
}

}  // namespace
}  // namespace cardhall
