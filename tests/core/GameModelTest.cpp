/*
 * Covers the client's shared model and the lookup tables around it: levels, seats, belongings, the
 * chat ring, layout scaling and pictures by id. The cases sit on the edges of ranges, where a
 * wrong comparison or an index off by one would show. The model is a singleton, so it is torn down
 * after each of its tests.
 */
#include "core/GameModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "core/Catalog.h"
#include "core/VisibleRect.h"

namespace cardhall {
namespace {

class GameModelTest : public testing::Test {
protected:
    // Without this, seats, thresholds and design sizes set by one test would leak into the next.
    void TearDown() override { destroySingletons(); }
};

TEST_F(GameModelTest, LevelsFollowExperienceAndFallBackToTheFirst) {
    // Level 2 starts at 100. Values below zero count as level 1, and so does anything from
    // 900,000,000 on, past the last level's range.
    const std::pair<int, int> cases[] = {{-5, 1},           {0, 1},          {99, 1}, {100, 2},
                                         {899'999'999, 25}, {900'000'000, 1}};
    for (const auto& [exp, level] : cases) EXPECT_EQ(GameModel::getLevel(exp), level) << exp;

    model().exp.setOnDevice(150);
    // Progress is counted from the start of the level: 150 is 50 past the 100 where level 2
    // begins.
    EXPECT_EQ(model().getLevelCur(150), 50);
    EXPECT_EQ(GameModel::getLevelMax(150), 200);
    EXPECT_EQ(GameModel::getLevelString(25), "赌圣");
    // Names exist for levels 1 to 25, so both neighbours give an empty text.
    EXPECT_EQ(GameModel::getLevelString(0) + GameModel::getLevelString(26), "");
}

TEST_F(GameModelTest, VipLevelsFollowTheThresholds) {
    // With the built-in thresholds the level jumps from 4 straight to 18 at 2,888.
    const std::pair<int, int> cases[] = {{0, 0}, {17, 0}, {18, 1}, {187, 2}, {2'887, 4}, {2'888, 18}};
    for (const auto& [paid, level] : cases) EXPECT_EQ(model().getVipLevel(paid), level) << paid;

    // Entry i is the threshold of level i + 1, so level 18 begins at 180 and 179 is still 17.
    for (int i = 0; i < 18; ++i) model().vip_config[i] = 10 * (i + 1);
    EXPECT_EQ(model().getVipLevel(179), 17);
    EXPECT_EQ(model().getVipLevel(180), 18);
}

TEST_F(GameModelTest, LeavingATableEmptiesTheSeatsButKeepsTheirNumbers) {
    *model().seat(3) = {.seatid = 3, .betting = 1, .uid = 7, .name = "小明"};
    // Only a value of 1 counts as betting, so this seat adds nothing to the sum.
    model().seat(4)->betting = 2;
    EXPECT_EQ(model().getBetting(), 1);

    model().reset();
    EXPECT_EQ(model().getBetting(), 0);
    EXPECT_EQ(model().seat(3)->seatid, 3);
    EXPECT_EQ(model().seat(3)->name, "");
    EXPECT_EQ(model().max_round, 0);
    // Valid seats are 0 to 4; a number outside them gives null instead of a neighbour's data.
    EXPECT_EQ(model().seat(-1), nullptr);
    EXPECT_EQ(model().seat(5), nullptr);
}

TEST_F(GameModelTest, BelongingsAreTakenByNumberedKeysAndAnAbsentOneIsZero) {
    const auto own = model().walletClock.onDevice();
    // Starts at a non-zero value, so a missing key is seen to clear it and not to leave it alone.
    model().coin = 5;
    model().takeBelongings(*parseJson(R"({"money": 1, "rmb": 2, "tiren": 3, "yaoshi": 4, "jinbi": "many",
                                          "motoring1": 5, "motoring9": 6, "gift0": 7, "gift6": 8})"));
    EXPECT_THAT((std::vector<int>{model().money, model().rmb, model().coin, model().tiren, model().yaoshi,
                                  model().jinbi}),
                testing::ElementsAre(1, 2, 0, 3, 4, 0));
    // The number in the key is one above the index: motoring9 fills index 8 and gift6 index 5,
    // while gift0 has no place and is ignored.
    EXPECT_EQ(model().motoring, (CarCounts{5, 0, 0, 0, 0, 0, 0, 0, 6}));
    EXPECT_EQ(model().gift, (GiftCounts{0, 0, 0, 0, 0, 8}));
}

TEST_F(GameModelTest, AFullRingDropsItsOldestLineOrRefusesTheNewOne) {
    CircularQueue ring;
    EXPECT_FALSE(ring.dequeue());
    // enqueue2 makes room by dropping the oldest, so 6 to 25 remain of the 25 lines. Plain enqueue
    // refuses 26 while the ring is full and accepts 27 once a line has been taken out.
    for (int uid = 1; uid <= 25; ++uid) ring.enqueue2({.uid = uid});
    ring.enqueue({.uid = 26});

    ASSERT_EQ(ring.getList().size(), 20u);
    EXPECT_EQ(ring.getList().back().uid, 25);
    EXPECT_EQ(ring.dequeue()->uid, 6);
    ring.enqueue({.uid = 27});
    EXPECT_EQ(ring.getList().back().uid, 27);
}

TEST_F(GameModelTest, TheLayoutStretchesOverTheDesignArea) {
    model().designWidth = 1440;
    model().designHeight = 960;
    // The design area is 1280 by 720, so x grows by 1440/1280 and y by 960/720, which takes 360 to
    // 480.
    EXPECT_EQ(VisibleRect::relative(1280, 360), Point(1440, 480));
    EXPECT_EQ(VisibleRect::relativeLeftTop(640, 80), Point(720, 960));
}

TEST(CatalogTest, IdsCountFromOneAndABadOneGivesNothing) {
    EXPECT_EQ(carPicture(9), "common-car-asdmd.png");
    EXPECT_EQ(carEffect(1), Effect::Bicycle);
    EXPECT_EQ(giftPicture(6), "common-gift-plane.png");
    EXPECT_EQ(handName(0), "弃牌");
    EXPECT_EQ(handName(8), "");
    for (int type = 1; type <= 5; ++type) EXPECT_EQ(static_cast<int>(findProp(type)->type), type);
    // 0 and 10 lie just outside the nine cars. The extreme ints catch a lookup that subtracts one
    // before testing the range, which would overflow for INT_MIN.
    for (const int id : {INT_MIN, -1, 0, 10, INT_MAX}) {
        EXPECT_TRUE(carPicture(id).empty() && !carEffect(id) && giftPicture(id).empty() && !findProp(id))
            << id;
    }
}

TEST(CatalogTest, ABadCardShowsTheBack) {
    EXPECT_EQ(cardPicture(0x3d), "MyRes/Common/Card/Card3/card_3d.png");
    EXPECT_EQ(cardPicture(0x01, Deck::Large), "MyRes/Common/Card/Card1/card_01.png");
    // These have rank 0, rank 14 or a suit past the fourth. 0x101 would pass for an ace if it were
    // cut to one byte, and -15 tests the sign.
    for (const int code : {0, 0x10, 0x0e, 0x41, 0x101, -15}) {
        EXPECT_EQ(cardPicture(code), "MyRes/Common/Card/Card3/card_00.png") << code;
    }
}

}  // namespace
}  // namespace cardhall
