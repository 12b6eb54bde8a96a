/*
 * Checks how three config switches and the channel decide which venues the lobby offers, and in
 * what order. The first test calls venueCells alone with a table of cases that configWith turns
 * into configs. The second signs in, sets one switch to an unknown value and examines the records
 * and sprites of the lobby shown after it.
 */
#include "lobby/venues/Venue.h"

#include "lobby/Lobby.h"
#include "lobby/venues/VenueCards.h"
#include "support/GameTest.h"
#include "ui/shapes/RecordList.h"

namespace support {
namespace {

using enum Venue::Tag;

struct Switches {
    // A null value means that the config lacks the key, which differs from a 0 written there.
    Json::Value wanren, lottery, slot;
    bool defaultChannel = false;
};

Json::Value configWith(const Switches& switches) {
    Json::Value config(Json::objectValue);
    for (const auto& [key, value] :
         {std::pair{"wanren_isopen", switches.wanren}, std::pair{"lottery_isopen", switches.lottery},
          std::pair{"slot_isopen", switches.slot}}) {
        if (!value.isNull()) config[key] = value;
    }
    return config;
}

TEST(VenueCellsTest, SwitchesOfZeroTakeCellsAwayAndOnlySwitchesOfOneFillThem) {
    // The first switch rules one cell, the other two share one. A cell vanishes if its switches
    // are 0 or absent, is filled by a 1, and otherwise stands empty at the end. So 1, 2, 0 fills
    // the first, while the 2 leaves the shared one empty. The default channel has three cells, the
    // third being kWanren only for a 1.
    const struct {
        Switches switches;
        std::vector<Venue::Tag> cells;
    } cases[] = {
        {{1, 1, 1}, {kQuickStart, kClassic, kWanren, kYuxiaxie, kLonghu, kEntertainment}},
        {{0, 0, 0}, {kQuickStart, kClassic, kYuxiaxie, kLonghu}},
        {{{}, {}, {}}, {kQuickStart, kClassic, kYuxiaxie, kLonghu}},
        {{0, 1, 0}, {kQuickStart, kClassic, kYuxiaxie, kLonghu, kEntertainment}},
        {{1, 0, 1}, {kQuickStart, kClassic, kWanren, kYuxiaxie, kLonghu, kEntertainment}},
        {{2, 1, 1}, {kQuickStart, kClassic, kYuxiaxie, kLonghu, kEntertainment, kEmpty}},
        {{-1, 0, 0}, {kQuickStart, kClassic, kYuxiaxie, kLonghu, kEmpty}},
        {{1, 2, 0}, {kQuickStart, kClassic, kWanren, kYuxiaxie, kLonghu, kEmpty}},
        {{2, 2, 2}, {kQuickStart, kClassic, kYuxiaxie, kLonghu, kEmpty, kEmpty}},
        {{1, 1, 1, true}, {kQuickStart, kClassic, kWanren}},
        {{0, 1, 1, true}, {kQuickStart, kClassic, kYuxiaxie}},
        {{2, 0, 0, true}, {kQuickStart, kClassic, kYuxiaxie}},
    };
    for (const auto& [switches, cells] : cases) {
        const Json::Value config = configWith(switches);
        EXPECT_EQ(venueCells(config, switches.defaultChannel), cells)
            << config.toStyledString() << "default channel " << switches.defaultChannel;
    }
}

struct VenueTest : GameTest {};

TEST_F(VenueTest, AnUnknownSwitchLeavesTheLastCellOfTheLobbyEmpty) {
    signIn();
    // Changed after the sign-in, so the lobby has to be shown again to take it up.
    configure("wanren_isopen", 2);
    director().show<Lobby>();
    step();
    const auto& list = *find<RecordList<VenueCard>>();
    ASSERT_EQ(list.records().size(), 6u);
    // The empty cell is a record like the others, only without a picture.
    EXPECT_TRUE(list.records().back().picture.empty());
    EXPECT_FALSE(showsPicture("lobby-venue-wanren.png"));
    // Drags the list 1000 to the left to bring its end into view.
    drag({1100, 360}, {100, 360});
    wait(1);
    shot("venues-empty-cell.png");
    // The entertainment card is the last one, and nothing stands in the cell to its right.
    const Rect last = sprites("lobby-venue-yule.png").at(0)->worldBox();
    for (const Sprite* card : findAll<Sprite>()) {
        if (card->picture().starts_with("lobby-venue")) {
            EXPECT_LE(card->worldBox().x, last.x);
        }
    }
    // More than a card's width stays free on the right: in a window of 1280 with cards 300 wide,
    // the last must end before 980.
    EXPECT_LT(last.right(), windowSize().width - last.width);
}

}  // namespace
}  // namespace support
