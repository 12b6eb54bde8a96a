#include <gmock/gmock.h>

#include "BankerTest.h"
#include "banker/table/BankerChip.h"
#include "banker/table/BankerMisc.h"
#include "banker/table/BankerSeat.h"
#include "core/Catalog.h"
#include "core/Utils.h"
#include "core/VisibleRect.h"
#include "lobby/Lobby.h"
#include "ui/widgets/KXButton.h"

namespace cardhall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs its tests once per game, with the game chosen by the parameter and handed to the BankerTest
// base, so expectations branch on hasDice, showsRatios and areaCount instead of naming games.
class EachGameTest : public BankerTest, public testing::WithParamInterface<const BankerGame*> {
protected:
    EachGameTest() : BankerTest(*GetParam()) {}

    /// From what the table shows, as the rules say.
    int oddsOf(int area) const {
        // A value of 1 in wins is the winning mark; anything else counts as lost here.
        const bool won = room().wins[area] == 1;
        // The middle area of this game pays eight to one and the outer two pay even money. A
        // losing stake costs just itself, hence -1.
        if (&game == &kLonghuGame) return !won ? -1 : area == 1 ? 8 : 1;
        // Area n stands for die face n + 1, and a win pays once per matching die. Dice 6, 2, 6
        // give area 5 odds of 2 and area 1 odds of 1.
        if (game.hasDice())
            return won ? static_cast<int>(std::ranges::count(room().player_holes[0], area + 1)) : -1;
        // In the remaining game the ratio works both ways: a lost area costs type_ratios times the
        // stake, which can be more than was put down.
        return won ? room().type_ratios[area] : -room().type_ratios[area];
    }

    // Needs a settled room whose reveal has finished. The marks must add up to areaCount, so an
    // area left unmarked or marked twice shows up as a wrong count.
    void expectDrawShown() {
        const auto winners = std::count(room().wins.begin(), room().wins.end(), 1);
        EXPECT_EQ(std::ssize(sprites("wanren-win.png")), winners);
        EXPECT_EQ(std::ssize(sprites("wanren-fail.png")), game.areaCount() - winners);
        // A remaining card back would mean that some hand was not turned over.
        EXPECT_FALSE(showsPicture("card_00.png"));
        // The first card of each hand is enough here, because the line above already rules out
        // cards left face down.
        for (int hand = 0; hand < game.handCount(); ++hand)
            EXPECT_TRUE(showsPicture(cardPicture(game.cardsOf(hand)[0])));
        if (!game.hasDice()) return;
        for (const int die : room().player_holes[0])
            EXPECT_TRUE(showsPicture(fmt::format("yuxiaxie-dice{:02}.png", die)));
    }
};

TEST_P(EachGameTest, PlaysARoundByTaps) {
    enterGame();
    EXPECT_FALSE(showsText("准备中"));
    // Betting on the first and the last area makes the same taps fit games with different numbers
    // of areas.
    const int last = game.areaCount() - 1;
    // No chip is chosen yet, so this stake is the default 20,000. With the two of 100,000 that
    // follow, 220,000 leaves the player's gold.
    bet(0);
    chooseChip(100'000);
    bet(last);
    bet(last);
    EXPECT_TRUE(showsText("20万"));
    EXPECT_EQ(model().money, kGold - 220'000);
    EXPECT_EQ(serverGold(), model().money);
    wait(14);
    shot(service() + "-betting.png");

    awaitResult();
    // This tap must be dropped by the client itself: the number of sent requests stays at the
    // three made while betting was open.
    bet(0);
    EXPECT_EQ(sentOf(BankerCmd::CLIENT_BET_REQ).size(), 3U) << "betting is closed";
    // The draw is revealed over time, so the pictures are read after this pause but before the
    // balance window is awaited.
    wait(5.2f);
    shot(service() + "-result.png");
    expectDrawShown();

    waitFor<BankerBalance>();
    shot(service() + "-balance.png");
    // The stakes were 20,000 and 200,000. With odds of -1 and 1 the gain is 180,000, measured
    // against the gold held before betting, because a winning stake comes back as well.
    const int gain = 20'000 * oddsOf(0) + 200'000 * oddsOf(last);
    EXPECT_EQ(model().money, kGold + gain);
    EXPECT_EQ(serverGold(), model().money);
    EXPECT_THAT(texts(), Contains(Utils::createFormatStringFloat(gain)));

    // The next round must find a cleared table: no balance window, no losing marks and no chips.
    awaitNextRound();
    EXPECT_EQ(find<BankerBalance>(), nullptr);
    EXPECT_FALSE(showsPicture("wanren-fail.png"));
    EXPECT_THAT(find<BankerChip>()->children(), IsEmpty());
}

TEST_P(EachGameTest, ReturnFromTheBackgroundShowsTheSettledRoundAtOnce) {
    enterGame();
    bet(0);
    // Staying away two seconds longer than the betting countdown makes the round settle while the
    // client is in the background.
    background(room().after + 2.0f);
    wait(1);
    EXPECT_TRUE(room().isSettled());
    // Between 7 and 11 seconds must be left, which shows that the countdown was taken anew from
    // the server and did not resume where it stopped.
    EXPECT_NEAR(room().after, 9, 2);
    EXPECT_EQ(room().my_counts[0], 1);
    expectDrawShown();
    EXPECT_EQ(model().money, serverGold());
}

// GoogleTest appends the returned name to the test's name, so the prefixes have to be distinct and
// free of characters such as spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Banker, EachGameTest, testing::Values(&kWanrenGame, &kLonghuGame, &kYuxiaxieGame),
                         [](const auto& info) { return std::string(info.param->settingPrefix); });

/// Window shapes, in pixels: the layout's own, a wide one and a tall one.
class WindowShapeTest : public BankerTest, public testing::WithParamInterface<Size> {
protected:
    // The game is fixed, so the window size is the sole thing that varies between runs.
    WindowShapeTest() : BankerTest(kLonghuGame, GetParam()) {}

    /// Where the chips on the table are drawn, or nothing once there are none.
    std::vector<Point> chips() const {
        // Centres are in world coordinates, which makes them comparable with the boxes of nodes
        // that have other parents. The table must already be on screen.
        std::vector<Point> spots;
        for (const Node* chip : find<BankerChip>()->children()) spots.push_back(chip->worldBox().center());
        return spots;
    }
};

TEST_P(WindowShapeTest, TheOwnChipsLeaveTheOwnCornerAndAWinComesBackToTheOwnAvatar) {
    // Card 13 against an ace makes area 0 win, which is where the test bets. The win is needed for
    // the chips to travel back to the player.
    server().run([](standin::Context& context) { context.dealer.rig("longhudou", {0x0d, 0x01}); });
    enterGame();
    const Rect corner = sprites("wanren-my-bg.png").front()->worldBox();
    const Rect avatar = BankerLayer::find(game)->child(9)->worldBox();
    // The rest of the test treats corner and avatar as one place, so it stops here if the layout
    // has moved them apart.
    ASSERT_TRUE(corner.contains(avatar.center()));

    tap(game.areaCenter(0));
    // Waiting for the count instead of a fixed time catches the chip as soon as its throw begins,
    // before it has flown out of the corner.
    waitUntil([this] { return room().my_counts[0] == 1; }, 1);
    ASSERT_FALSE(chips().empty());
    EXPECT_TRUE(corner.contains(chips().back())) << "the throw starts in the corner";

    awaitResult();
    waitUntil([this] { return room().win == BankerRoomState::kPlayerWon; });
    std::vector<Point> arriving;
    waitUntil(
        [&] {
            // Keeps the positions of the latest frame that still had chips. Once the chips are
            // removed, this holds where they were last seen.
            if (const auto now = chips(); !now.empty()) arriving = now;
            // Chips must have been seen before an empty table counts as the end, otherwise the
            // wait could finish without any positions.
            return !arriving.empty() && chips().empty();
        },
        8);
    ASSERT_FALSE(arriving.empty());
    for (const Point chip : arriving) EXPECT_TRUE(avatar.contains(chip)) << chip.x << ", " << chip.y;
}

TEST_P(WindowShapeTest, TheRedPacketsStandAtTheirGamesHeights) {
    const float top = windowSize().height;
    // Two heights are fixed distances from the top edge: in a window 720 high they are 482 and
    // 222, and at 768 they become 530 and 270. The remaining one is worked out by VisibleRect.
    const std::pair<const BankerGame*, float> heights[] = {
        {&kWanrenGame, VisibleRect::relativeY(580)},
        {&kLonghuGame, top - 238},
        {&kYuxiaxieGame, top - 498},
    };
    for (const auto& [shown, y] : heights) {
        // Opens the scenes directly, because the fixture was built for one game and this test
        // walks through three.
        BankerLayer::scene(*shown);
        wait(0.1f);
        const Node* packets = BankerLayer::find(*shown)->child(203);
        ASSERT_NE(packets, nullptr);
        EXPECT_FLOAT_EQ(packets->worldBox().center().y, y) << shown->title;
    }
}

TEST_P(WindowShapeTest, TheBankersGoldOfAnyLengthStaysOnItsPlate) {
    // Hides the outer kGold, which is an amount of money; in this test it is the tag of the seat's
    // gold label.
    constexpr int kGold = 111;
    constexpr float kPlateInset = 12;  ///< between the end of the gold's plate and that of the seat's picture
    // Uid 0 gets its gold in plain digits, the other banker in rounded units. 99,999,999 is
    // 9999.9999 times 10,000 and rounds up to 10000.0, the longest text of that unit, and the
    // largest int gives 21.5 of the next one.
    const struct {
        int uid, gold;
        const char* shown;
    } bankers[] = {
        {0, 88'888'888, "88888888"},
        {0, 2'147'483'647, "2147483647"},
        {10001, 99'999'999, "10000.0万"},
        {10001, 2'147'483'647, "21.5亿"},
    };
    enterGame();
    const BankerSeat& seat = *find<BankerSeat>();
    const Label& gold = *seat.child<Label>(kGold);
    const Rect plate = sprites("wanren-banker-bg.png").at(0)->worldBox();
    // Taken before the first message, so that later texts are compared with one fixed left edge.
    const float left = gold.worldBox().x;
    for (const auto& banker : bankers) {
        receive(fmt::format(R"({{"cmd": 4019, "uid": {}, "name": "阿庄", "money": {}, "cur_round": 3}})",
                            banker.uid, banker.gold));
        // The width is part of the file name, and the tested windows have four different widths,
        // so their pictures do not overwrite one another.
        shot(fmt::format("banker-{}-{}-{}.png", banker.uid, banker.gold, GetParam().width));
        const Rect shown = gold.worldBox();
        EXPECT_EQ(gold.text(), banker.shown);
        EXPECT_LT(shown.right(), plate.right() - kPlateInset) << banker.shown;
        EXPECT_FLOAT_EQ(shown.x, left) << banker.shown;
        // A long number may be shrunk to fit, but equally in both directions, so the digits are
        // not squashed.
        EXPECT_EQ(gold.scale().x, gold.scale().y);
    }
}

// The third size has the same proportions as the second at one and a half times the pixels, which
// tells scaling apart from shape.
INSTANTIATE_TEST_SUITE_P(Banker, WindowShapeTest,
                         testing::Values(Size(1280, 720), Size(1440, 720), Size(2160, 1080), Size(1024, 768)),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_F(BankerTest, TheResultWindowStaysFourSeconds) {
    enterGame();
    receive(R"({"cmd": 4008, "state": 0, "after": 12, "player_holes": [[13], [1]], "wins": [1, 0, 0]})");
    waitFor<BankerBalance>(7);
    int frames = 0;
    // The limit of 200 steps ends the loop if the window never closes, and lies well above the 120
    // that are expected.
    for (; find<BankerBalance>() && frames < 200; ++frames) step();
    EXPECT_EQ(frames, 4 * 30);
}

TEST_F(BankerTest, TheLobbysCardOpensTheGameAndTheBackKeyLeavesIt) {
    press("lobby-venue-wanren.png");
    wait(1);
    EXPECT_NE(BankerLayer::find(kWanrenGame), nullptr);
    EXPECT_EQ(model().locationCode, location::kWanren);
    back();
    waitFor<Lobby>(1);
}

TEST_F(BankerTest, AResultReachesTheLobbyAsAToast) {
    server().run([](standin::Context& context) { context.dealer.rig("longhudou", {0x0d, 0x01}); });
    enterGame();
    bet(0);
    press("wanren-back01.png");
    waitFor<Lobby>();
    // Drops toasts from entering and betting, because the check below accepts exactly one.
    toasts().clear();
    awaitResult();
    wait(1);
    // The toast counts the returned stake of 20,000 together with an equal win, while the gold
    // ends just 20,000 above its start.
    EXPECT_THAT(toasts(), ElementsAre("恭喜您在龙虎斗场赢了，获得40000金币。"));
    EXPECT_EQ(model().money, kGold + 20'000);
}

TEST_F(BankerTest, AsksAgainWhenTheFullStateIsLost) {
    BankerLayer::scene(game);
    step();
    // The step above gives the client a frame in which to ask for the full state; emptying the
    // queue then loses the answer.
    connection(game.connection).reset_response_queue();
    receive(R"({"cmd": 4008, "win": 1, "money": 7})");
    EXPECT_EQ(model().money, kGold) << "round messages wait for the full state";
    EXPECT_TRUE(showsText("准备中"));
    // Long enough for the client to give up on the lost answer, ask again and receive the state.
    wait(5.5f);
    EXPECT_FALSE(showsText("准备中"));
}

TEST_F(BankerTest, ARoundStartStopsThePendingResult) {
    enterGame();
    receive(R"({"cmd": 4008, "state": 0, "after": 1, "player_holes": [[13], [1]], "wins": [1, 0, 0]})");
    // The start arrives while the result is still being played, so whatever the result had
    // scheduled must be dropped.
    receive(R"({"cmd": 4003, "state": 1, "after": 20})");
    // Waits as long as another test allows for the balance window to appear, so a leftover timer
    // would have fired by now.
    wait(7);
    EXPECT_EQ(find<BankerBalance>(), nullptr);
    EXPECT_FALSE(showsPicture("wanren-fail.png"));
    EXPECT_EQ(sprites("card_00.png").size(), 2U);
}

TEST_F(BankerTest, ABetReplyThrowsTheOwnChipAndLaysOnlyTheOthers) {
    enterGame();
    receive(R"({"cmd": 4003, "state": 1, "after": 20})");
    // Counts are in units of 20,000. Area 0 has 52 with 50 of its own, which leaves two to lay for
    // others. Area 2 has a total below its own count and lays nothing, and area 1 changes its text
    // without adding a chip.
    receive(R"({"cmd": 4004, "state": 1, "my_counts": [50, 0, 5], "total_counts": [52, 9, 3]})");
    EXPECT_EQ(find<BankerChip>()->children().size(), 4U) << "two thrown, and 2 x 20,000 laid";
    EXPECT_THAT(texts(), testing::IsSupersetOf({"104", "18", "6", "100万", "10万"}));
}

TEST_F(BankerTest, TheChipsAreTaggedFromTenInTheOrderTheyCame) {
    enterGame();
    BankerChip& chips = *find<BankerChip>();
    const auto tags = [&] {
        std::vector<int> found;
        for (const Node* chip : chips.children()) found.push_back(chip->tag());
        return found;
    };
    // A round start clears the table first, so chips already there on entering cannot shift the
    // tags.
    receive(R"({"cmd": 4003, "state": 1, "after": 20})");
    receive(R"({"cmd": 4004, "state": 1, "my_counts": [1, 0, 1], "total_counts": [3, 0, 1]})");
    EXPECT_THAT(tags(), ElementsAre(10, 11, 12, 13)) << "two laid for others, then two thrown";
    // Nine is less than the smallest chip, so nothing is drawn and no tag is used up: the next
    // chip still gets 14.
    chips.sendBet(0, 9);
    chips.showBet(0, 9);
    EXPECT_EQ(tags().size(), 4u) << "too small an amount to draw";
    chips.showBet(1, 100'000);
    EXPECT_THAT(tags(), ElementsAre(10, 11, 12, 13, 14));
    // Sweeping restarts the numbering, so the two chips of 20,000 laid afterwards begin at 10
    // again.
    chips.sendWinBet(BankerChip::Winner::Banker);
    wait(1);
    chips.addBet(0, 40'000);
    EXPECT_THAT(tags(), ElementsAre(10, 11)) << "the swept chips are no longer counted";
    receive(R"({"cmd": 4003, "state": 1, "after": 20})");
    receive(R"({"cmd": 4004, "state": 1, "my_counts": [0, 1, 0], "total_counts": [0, 1, 0]})");
    EXPECT_THAT(tags(), ElementsAre(10)) << "a new round starts on an empty table";
}

/// A nested node, as `tree` lists it.
const Node* partTagged(const Node& table, int tag) {
    // Searches depth first and tests a child before going into it. The table's own tag is not
    // looked at, and null means that no descendant carries the tag.
    for (const Node* child : table.children()) {
        if (child->tag() == tag) return child;
        if (const Node* inside = partTagged(*child, tag)) return inside;
    }
    return nullptr;
}

TEST_P(EachGameTest, TheTablesPartsCarryTheirTags) {
    enterGame();
    const Node& table = *find<BankerMisc>();
    const auto expectTagged = [&](int tag) { EXPECT_NE(partTagged(table, tag), nullptr) << tag; };
    for (int area = 0; area < game.areaCount(); ++area) {
        // The cast gives null both for a missing node and for one of another type, so either fails
        // here.
        EXPECT_NE(dynamic_cast<const KXButton*>(partTagged(table, 201 + area)), nullptr);
        // The two series from 300 interleave: area 2 owns 304 and 305.
        for (const int tag : {3000 + area, 300 + 2 * area, 301 + 2 * area, 65 + area, 95 + area,
                              game.areaTags.arrow + area, game.areaTags.hint + area})
            expectTagged(tag);
        if (game.showsRatios) expectTagged(game.areaTags.ratio + area);
        if (game.hasDice()) expectTagged(1201 + area);
    }
    // The step of 13 samples cells 600, 613, 626 and 639, moving down one row of ten and three
    // columns along each time.
    for (int cell = 600; cell < 640; cell += 13) expectTagged(cell);
    if (!game.hasDice()) return;
    for (int part = 2201; part <= 2204; ++part) expectTagged(part);
}

TEST_P(EachGameTest, AnUnknownHistoryValueLeavesItsCellAsItWas) {
    struct Case {
        int before, after;
        std::string_view shown;  ///< a picture or a text; empty for a hidden cell
    };
    // In the dice game 0 and -1 hide the cell and 1 to 6 name a face, so 9, -2 and 7 change
    // nothing. In the others 1 is a win, -1 a loss and 0 hides, so 9 and 2 change nothing.
    const std::vector<Case> cases = game.hasDice()
                                        ? std::vector<Case>{{2, 9, "鸡"}, {3, -2, "铜"}, {2, 0, ""},
                                                            {2, -1, ""},  {2, 6, "蟹"},  {0, 7, ""}}
                                        : std::vector<Case>{{1, 9, "wanren-win-flag.png"},
                                                            {-1, 2, "wanren-hostroy.png"},
                                                            {1, 0, ""},
                                                            {1, -1, "wanren-hostroy.png"},
                                                            {0, 9, ""}};
    // The member pointer picks which column of the cases to send, so the same cells get the old
    // values first and the new ones afterwards.
    const auto showHistory = [this, &cases](int Case::*value) {
        Json::Value row;
        for (const Case& c : cases) row.append(c.*value);
        Json::Value state = parseJson(R"({"cmd": 4006, "flag": 1, "state": 1, "after": 20})").value();
        // Assigning index 1 of a missing array leaves index 0 null, so the row lands in the cells
        // from 610 on.
        state["last_wins"][1] = row;
        push(service(), state);
        wait(0.3f);
    };
    enterGame();
    showHistory(&Case::before);
    showHistory(&Case::after);
    for (int column = 0; column < std::ssize(cases); ++column) {
        const Node* found = find<BankerMisc>()->child(610 + column);
        ASSERT_NE(found, nullptr) << column;
        const Node& cell = *found;
        const std::string_view shown = cases[column].shown;
        EXPECT_EQ(cell.isVisible(), !shown.empty()) << column;
        if (shown.empty()) continue;
        const auto* label = dynamic_cast<const Label*>(&cell);
        // Dice results are labels and the others sprites. A node that is neither makes the
        // reference cast throw.
        EXPECT_EQ(label ? label->text() : dynamic_cast<const Sprite&>(cell).picture(), shown) << column;
    }
}

struct WanrenTest : BankerTest {
    WanrenTest() : BankerTest(kWanrenGame) {}
};

TEST_F(WanrenTest, ANewPlayersTenThousandChipIsRefusedForWantOfGold) {
    give(standin::Item::Gold, 200'000);
    enterGame();
    // A loss can cost five times the stake, so 100,000 needs 500,000 in hand and is refused, while
    // 20,000 needs 100,000 and passes with 200,000.
    chooseChip(100'000);
    bet(0);
    EXPECT_EQ(lastToast(), "金币不足，请充值。");
    chooseChip(20'000);
    bet(0);
    EXPECT_EQ(room().my_counts[0], 1);
}

TEST_F(WanrenTest, SurvivesAbsurdCountsRatiosAndCards) {
    enterGame();
    // Two billion units show as 4000000000, which no longer fits a 32-bit int. Without a cap on
    // the pile they would need eighty million chips of 500,000. The lowest int has no positive
    // counterpart, and the second history row is not even an array.
    receive(R"({"cmd": 4008, "state": 0, "total_counts": [2000000000, -2000000000], "my_counts": [2000000000],
                "type_ratios": [77, -1], "player_holes": [[255, -3, 14]], "player_hole_types": [99],
                "win": 2, "player_win": -2147483648, "last_wins": [[9], 3]})");
    EXPECT_TRUE(showsText("4000000000"));
    EXPECT_LE(std::ssize(find<BankerChip>()->children()), 2 * BankerChip::kMaxPile);
    waitFor<BankerBalance>();  // a picture that does not exist would have failed the test by now
}

TEST(BankerChipTest, BreaksAnAmountIntoAPile) {
    // The largest chips come first and a remainder below 20,000 is dropped: 30,000 gives one chip,
    // and 1,340,000 leaves 40,000 after the larger chips, which makes the last two.
    EXPECT_THAT(BankerChip::pileOf(19'999), IsEmpty());
    EXPECT_THAT(BankerChip::pileOf(30'000), ElementsAre(20'000));
    EXPECT_THAT(BankerChip::pileOf(1'340'000),
                ElementsAre(500'000, 500'000, 200'000, 100'000, 20'000, 20'000));
    // The number in the picture's name is a tenth of the chip's amount.
    EXPECT_EQ(BankerChip::pictureOf(200'000), "wanren-chip-20000.png");
}

}  // namespace
}  // namespace cardhall
