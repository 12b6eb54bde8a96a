/*
 * Plays the lobby as a player would, against the test server: sign in, press pictures, let the
 * slides end, then compare boxes, texts, toasts and the model. LobbyTest adds the helpers,
 * LobbyShapeTest takes the window size from the test's parameter, and LobbySheetTest repeats that
 * with sizes of its own. Boxes are compared in world coordinates, with y growing upwards. Where a
 * test changes the config or the model, the lobby is shown after the change, so that it is built
 * from the new values.
 */
#include "lobby/Lobby.h"

#include "core/Config.h"
#include "engine/widgets/TableView.h"
#include "lobby/PreRoom.h"
#include "lobby/paged/PagedVenues.h"
#include "lobby/venues/ClassVenue.h"
#include "lobby/venues/YuleVenue.h"
#include "minigames/activities/ActivityDouble.h"
#include "support/GameTest.h"
#include "ui/dialogs/QuickBuy.h"

namespace support {
namespace {

using testing::Contains;

struct LobbyTest : GameTest {
    using GameTest::GameTest;

    // The picture's name depends on a switch in the model: classes gives lobby-venue-classes.png
    // if meinv_pic_isopen is 1, and lobby-venue-classes1.png otherwise. The slide is over when
    // this returns.
    void pressVenue(std::string_view name) {
        press(fmt::format("lobby-venue-{}{}.png", name, model().meinv_pic_isopen == 1 ? "" : "1"));
        slide();
    }

    /// As a server with that many players would, in the next heartbeat; returns once the lobby shows it.
    void reportOnline(int players) {
        const int uid = model().uid;
        // The answer starts from the account's own wallet on the server, so that the heartbeat
        // changes the count of players and leaves gold and diamonds as they are.
        Json::Value beat =
            server().run([&](standin::Context& context) { return context.accounts.walletJson(uid); });
        beat["onplay"] = players;
        server().script("HeartBeat", standin::object({{"ret", 0}, {"data", beat}}));
        const std::string shown = fmt::format("在线玩家：{}", players);
        waitUntil([&] { return find<Lobby>()->child<Label>(Lobby::Tag::Online)->text() == shown; }, 20);
    }
};

struct LobbyShapeTest : LobbyTest, testing::WithParamInterface<Size> {
    LobbyShapeTest() : LobbyTest(GetParam()) {}
};

TEST_P(LobbyShapeTest, NoButtonCoversAnotherAndTheMenusOpenAndClose) {
    // The window's width is part of each name, so that the sizes don't overwrite one another's
    // pictures.
    const auto name = [](const char* what) { return fmt::format("{}-{}.png", what, GetParam().width); };
    signIn();
    wait(3);
    shot(name("lobby"));
    const std::vector<MenuItem*> buttons = findAll<MenuItem>();
    for (const MenuItem* a : buttons) {
        for (const MenuItem* b : buttons) {
            const Rect shared = a->worldBox().intersection(b->worldBox());
            // The bar is a button itself and others lie on it, so pairs with it are left out.
            const bool onTheBar = a->picture() == "common-bg.png" || b->picture() == "common-bg.png";
            // Boxes that merely touch share an area of 0 and pass.
            EXPECT_TRUE(a == b || onTheBar || shared.width * shared.height == 0)
                << a->picture() << b->picture();
        }
    }
    // A tap on a text of the lobby does nothing.
    const Lobby& lobby = *find<Lobby>();
    for (const Lobby::Tag tag :
         {Lobby::Tag::Name, Lobby::Tag::Gold, Lobby::Tag::Diamonds, Lobby::Tag::Online}) {
        const Rect text = lobby.child<Label>(tag)->worldBox();
        for (const MenuItem* button : buttons) {
            const Rect shared = text.intersection(button->worldBox());
            EXPECT_EQ(shared.width * shared.height, 0)
                << lobby.child<Label>(tag)->text() << button->picture();
        }
    }
    const Rect friends = sprites("lobby-friend01.png").at(0)->worldBox();
    EXPECT_EQ(friends.x, 80);
    // Measured from the top edge, so the place moves with the window: 580 in a height of 720, 940
    // in 1080.
    EXPECT_EQ(friends.center().y, windowSize().height - 140);

    pressVenue("classes");
    shot(name("levels"));
    const Rect panel = sprites("login-more.png").at(0)->worldBox();
    const Rect levels = find<TableView>()->worldBox();
    // The list begins 75 above the panel's lower edge and ends with it on the right.
    EXPECT_EQ(levels.origin(), Point(panel.x, panel.y + 75));
    EXPECT_EQ(levels.right(), panel.right());
    // This tap hits no card but closes the levels, so no popup is left after the slide.
    tap({640, windowSize().height - 150});
    slide();
    EXPECT_EQ(find<Popup>(), nullptr);

    press("lobby-more01.png");
    slide();
    shot(name("more"));
    press("lobby-share01.png");
    slide();
    shot(name("share"));
    press("share-all01.png");
    ASSERT_EQ(fakeHost().shares.size(), 1u);
    EXPECT_EQ(fakeHost().shares[0].target, 1);
    EXPECT_EQ(fakeHost().shares[0].link, gameConfig()["weixin_share_url"].asString());
}

TEST_P(LobbyShapeTest, TheDoubleRechargeIconMakesRoomForAnyOnlineCount) {
    signIn();
    model().updateAvailable = true;  // the next icon on its right
    director().show<Lobby>();
    step();
    // These references belong to the lobby just shown. They hold throughout the test because
    // reportOnline changes the text in it and shows no new one.
    const Lobby& lobby = *find<Lobby>();
    const Label& online = *lobby.child<Label>(Lobby::Tag::Online);
    const Node& icon = *lobby.child(Lobby::Tag::DoubleRecharge);
    const auto isIcon = [](const Sprite* sprite) { return sprite->picture().starts_with("lobby-sb-icon"); };
    ASSERT_LT(online.worldBox().right(), 350) << "the stand-in's count has three digits";
    // While the text ends before 350, the icon rests there. A longer text pushes it along, as the
    // loop below checks.
    EXPECT_EQ(icon.worldBox().x, 350);
    EXPECT_EQ(icon.worldBox().center().y, 140);

    // Four digits, five digits and then the largest int with ten, so that the text grows with each
    // round.
    for (const int players : {4321, 54321, 2'147'483'647}) {
        reportOnline(players);
        shot(fmt::format("online-{}-{}.png", players, GetParam().width));
        const Rect text = online.worldBox(), button = icon.worldBox();
        // The icon follows the text with a gap of more than 0 and less than 12: for a text that
        // ends at 400, it starts between 400 and 412.
        EXPECT_GT(button.x, text.right()) << players;
        EXPECT_LT(button.x, text.right() + 12) << players;
        EXPECT_EQ(button.center().y, 140);
        for (const Sprite* sprite : findAll<Sprite>()) {
            const Rect shared = button.intersection(sprite->worldBox());
            if (isIcon(sprite)) {
                EXPECT_EQ(sprite->worldBox(), button) << "the picture and its animation";
            } else if (dynamic_cast<const MenuItem*>(sprite)) {
                // Apart from the icon's own sprites, only buttons are checked; plain pictures may
                // lie behind it.
                EXPECT_EQ(shared.width * shared.height, 0) << sprite->picture() << players;
            }
        }
        // One unit inside the text's right end, where an icon that reached over the text would
        // take the tap.
        tap({text.right() - 1, text.center().y});
        EXPECT_EQ(Popup::find<ActivityDouble>(), nullptr) << "a tap on the last digit of " << players;
    }
    tap(icon);
    EXPECT_NE(Popup::find<ActivityDouble>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, LobbyShapeTest,
                         testing::Values(Size(1280, 720), Size(2160, 1080), Size(1024, 768)));

// A separate type lets the suite below choose other windows; the tests of LobbyShapeTest don't run
// again under it.
struct LobbySheetTest : LobbyShapeTest {};

// Edges may coincide, so a box holds itself.
bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y &&
           inner.top() <= outer.top();
}

// Climbs from the parent to the root, so a node doesn't lie on itself.
bool liesOn(const Node& node, const Node& ancestor) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

TEST_P(LobbySheetTest, EachSheetShowsItsCardsWholeOnItAndInTheWindow) {
    signIn();
    const struct {
        const char* name;
        std::function<void()> open;
        /// Of its list: as many as show whole in a window of the panel's width.
        std::vector<const char*> cards;
        // The panel's width divided by this is the room for one card. It need not be whole: 3.3
        // leaves part of a fourth place in view.
        float cardsInView;
        std::vector<const char*> buttons;
    } sheets[] = {
        {"levels",
         [&] { pressVenue("classes"); },
         {"lobby-sub-venue-junior.png", "lobby-sub-venue-middle.png", "lobby-sub-venue-snior.png"},
         3.3f,
         {"lobby-sub-venue-quick01.png"}},
        {"games",
         [] { YuleVenue::startYuleVenue(); },
         {"lobby-sub-venue-lottery.png", "lobby-sub-venue-slot.png"},
         2,
         {}},
        {"more",
         [&] { press("lobby-more01.png"); },
         {},
         0,
         {"lobby-exchange01.png", "lobby-record01.png", "lobby-share01.png"}},
    };
    // Gives the box for the spacing check, or nothing if the picture isn't shown. Failures are
    // only recorded, because ASSERT can't be used in a lambda that returns a value; the other
    // pictures are still checked.
    const auto shownWhole = [this](const char* picture, const Rect& room) -> std::optional<Rect> {
        const std::vector<Sprite*> shown = sprites(picture);
        EXPECT_EQ(shown.size(), 1u) << picture << " shows no more than half";
        if (shown.empty()) return std::nullopt;
        const Rect box = shown[0]->worldBox();
        EXPECT_TRUE(holds(room, box)) << picture;
        return box;
    };
    for (const auto& [name, open, cards, cardsInView, buttons] : sheets) {
        SCOPED_TRACE(name);
        open();
        slide();
        shot(fmt::format("sheet-{}-{}.png", name, GetParam().width));
        Popup& sheet = *find<Popup>();
        // Where the panel reaches past the window, only the part on screen counts as room.
        const Rect room = sheet.child(Popup::kPanelTag)->worldBox().intersection(Rect({}, windowSize()));
        for (const char* button : buttons) shownWhole(button, room);
        const TableView* list = nullptr;
        for (const TableView* view : findAll<TableView>()) {
            // The search covers the whole screen, so a list that belongs to the lobby behind the
            // sheet has to be passed over.
            if (liesOn(*view, sheet)) list = view;
        }
        // A sheet has a list exactly if the table names cards for it.
        EXPECT_EQ(list != nullptr, !cards.empty());
        if (list) {
            // The list spans all of the panel that shows, and nothing of it beside the panel or off screen.
            const Rect view = list->worldBox();
            EXPECT_EQ(view.x, room.x);
            EXPECT_EQ(view.right(), room.right());
            for (int index = 0; index < std::ssize(cards); ++index) {
                const std::optional<Rect> card = shownWhole(cards[index], view.intersection(room));
                if (!card) continue;
                // Each card sits in the middle of its place. With a list that starts at 100 and is
                // 660 wide, 3.3 cards in view make places of 200, so the card at index 1 has its
                // center at 100 + 1.5 * 200 = 400.
                EXPECT_NEAR(card->center().x, view.x + (index + 0.5f) * view.width / cardsInView, 0.01f)
                    << cards[index] << " is spaced by the panel";
            }
        }
        // Closed before the next round, whose search for a Popup must find the new sheet.
        sheet.close();
        slide();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LobbySheetTest,
                         testing::Values(Size(1280, 720), Size(2560, 1080), Size(3840, 1080),
                                         Size(1024, 768)));

TEST_F(LobbyTest, TheDefaultChannelHidesTheFeaturesAndShowsThreeVenues) {
    // Set before the sign-in, because the lobby that follows is built for this channel.
    config().channel_id = kDefaultChannel;
    signIn();
    EXPECT_FALSE(showsPicture("lobby-safebox01.png") || showsPicture("paygift-ani01.png"));
    EXPECT_EQ(std::ranges::count_if(findAll<Sprite>(),
                                    [](Sprite* s) { return s->picture().starts_with("lobby-venue"); }),
              3);
}

TEST_F(LobbyTest, TheBackKeyClosesOneThingAtATimeAndThenAsksToExit) {
    signIn();
    pressVenue("classes");
    // Opens over the levels, so the first back leaves one popup and the second none. Only the
    // third brings up the question whose OK ends the game.
    QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
    for (const int stillOpen : {1, 0}) {
        back();
        slide();
        EXPECT_EQ(std::ssize(findAll<Popup>()), stillOpen);
    }
    back();
    slide();
    shot("exit.png");
    press("common-ok01.png");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(LobbyTest, GoldAndDiamondsDecideWhereALevelLeads) {
    signIn();
    const int least = gameConfig()["venues"][1]["min_money"].asInt();
    const int most = gameConfig()["venues"][1]["max_money"].asInt();
    // Shows a new lobby with exactly these amounts and picks the middle level, which is the venue
    // at index 1. The amounts must replace the old ones: the third call needs the gold to drop
    // from most + 1 to least - 1.
    const auto choose = [&](int gold, int diamonds) {
        director().show<Lobby>();
        give(Item::Gold, gold);
        give(Item::Diamonds, diamonds);
        step();
        pressVenue("classes");
        press("lobby-sub-venue-middle.png");
        return model().venueIndex;
    };
    // The limit itself still admits. One above the upper limit leads to the next venue with a
    // toast, and one below the lower leads nowhere, which shows as -1, and offers QuickBuy if
    // there are diamonds.
    EXPECT_EQ(choose(least, 0), 1);
    EXPECT_EQ(choose(most + 1, 0), 2);
    EXPECT_EQ(lastToast(), "金币超过该场次上限，系统分配适合场次");
    EXPECT_EQ(choose(least - 1, 5), -1);
    EXPECT_NE(Popup::find<QuickBuy>(), nullptr);

    // Without diamonds a question comes instead. Its OK pays the amount that fast_buy holds for
    // the same index, 1.
    choose(least - 1, 0);
    slide();
    press("common-ok01.png");
    ASSERT_EQ(fakeHost().payments.size(), 1u);
    EXPECT_EQ(fakeHost().payments[0].amount, gameConfig()["fast_buy"][1].asInt());
    EXPECT_EQ(model().payPos, 2);
    choose(least - 1, 0);
    slide();
    // The other answer goes to the venue at index 0, which asks for less gold.
    press("quick-start01.png");
    EXPECT_EQ(model().venueIndex, 0);
}

TEST_F(LobbyTest, ATableThatRefusesOrIsNotThereIsTriedTwiceAndThenGivenUp) {
    signIn();
    give(Item::Gold, 5000);
    server().run(
        [](standin::Context& context) { context.service("table0").admits = [](int) { return false; }; });
    // A copy of the venues whose first entry names a port where no table answers. It is put in
    // place after the first round, so the first failure is a refusal and the second a missing
    // table.
    Json::Value nowhere = gameConfig()["venues"].value();
    nowhere[0]["port"] = 1;
    for (int failures = 1; failures <= 2; ++failures) {
        pressVenue("quick");
        ASSERT_NE(find<PreRoom>(), nullptr);
        shot("waiting.png");
        waitFor<Lobby>(6);
        // The toast appears once for each visit, not for each attempt.
        EXPECT_THAT(toasts(), Contains("网络异常，连接不成功").Times(failures));
        configure("venues", nowhere);
    }
    // Both come from the refused visit, which tried twice; without a connection nothing is sent.
    EXPECT_EQ(sent(Connection::Table, 1001).size(), 2u);
}

TEST_F(LobbyTest, APaymentRemovesTheFirstPurchaseOfferAndShowsInTheHeader) {
    signIn();
    press("paygift-ani01.png");
    slide();
    press("paygift-get01.png");
    slide();
    EXPECT_TRUE(showsPicture("qucik_rmb02.png"));
    pay(30);
    EXPECT_EQ(lastToast(), "充值成功");
    // The lobby takes the new state over in a refresh of its own, some time after the toast.
    wait(3);
    EXPECT_EQ(find<Lobby>()->child(Lobby::Tag::FirstPurchase), nullptr);
    EXPECT_EQ(find<Lobby>()->child<Label>(Lobby::Tag::Diamonds)->text(),
              std::to_string(owned(Item::Diamonds)));
}

TEST_F(LobbyTest, ThePagedVenuesTurnOnASwipeOfMoreThanAHundred) {
    signIn();
    give(Item::Gold, 50'000'000);
    PagedVenues::showYuleVenues(*find<Lobby>());
    // The cards lie over all of the return button but its right end.
    const Rect returnButton = sprites("common-return01.png").at(0)->worldBox();
    tap({returnButton.right() - 2, returnButton.center().y});
    ASSERT_TRUE(find<Lobby>());
    EXPECT_FALSE(showsPicture("lobby-venue-slot.png"));
    PagedVenues::showClassesVenues(*find<Lobby>());
    const Node& pager = *find<VenuePager>();
    // A swipe of exactly 100 falls back to the first page at 0; 104 turns to the second, which
    // lies at -800. The wait lets the pager come to rest before its position is read.
    for (const int swipe : {100, 104}) {
        drag({420, 190}, {420 - swipe, 190});
        wait(0.6f);
        EXPECT_EQ(pager.position().x, swipe == 100 ? 0 : -800);
    }
    press("lobby-venue-menpai.png");
    EXPECT_EQ(model().venueIndex, 4);
}

}  // namespace
}  // namespace support
