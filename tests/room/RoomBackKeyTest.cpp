/*
 * Checks what the back key does at a card table, where one press too many could take the player
 * out of the game. Each test sits down at a scripted table, opens something over it, presses back
 * and looks at which pop-up is on top. The messages sent to the table's server show whether a
 * logout was asked for. The short waits let a pop-up finish opening or closing before the next key
 * or tap.
 */
#include "minigames/caipiao/Caipiao.h"
#include "room/ScriptedTable.h"
#include "room/popups/RoomBack.h"
#include "room/popups/RoomBalance.h"
#include "room/popups/RoomProp.h"
#include "room/popups/RoomUserInfo.h"
#include "social/redpacket/RedScene.h"
#include "ui/dialogs/AlertDialog.h"

namespace cardhall {
namespace {

using testing::IsEmpty;

// Starts every test seated with one other player and no hand running, so nothing but the test
// opens a pop-up.
class RoomBackKey : public ScriptedTable {
protected:
    void SetUp() override {
        sitAt(snapshot({player(0), player(kMe)}));
        wait(0.4f);
    }

    /// Whether the back menu is open and no pop-up lies over it; it then also takes the taps on its buttons.
    bool backMenuIsOnTop() const {
        const auto* menu = find<RoomBack>();
        return menu && find<Popup>() == menu;
    }
};

TEST_F(RoomBackKey, ClosesThePopupOverTheTableBeforeItOffersToLeave) {
    // Some rows use the table's own buttons and others call the start function directly. The back
    // menu is a row too: the key closes it like the others, and a second press opens it again.
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"lottery", [this] { press("caipiao01.png"); }},
        {"chat", [this] { press("room-chat01.png"); }},
        {"settings", [this] { press("room-setting01.png"); }},
        {"quick purchase", [this] { press("room-store01.png"); }},
        {"props", [] { RoomProp::startRoomProp(Selector()); }},
        {"player sheet", [] { RoomUserInfo::startRoomUserInfo(0); }},
        {"settlement", [] { RoomBalance::startRoomBalance(); }},
        {"red packets", [] { RedScene::startRedScene(model().locationCode); }},
        {"question", [] { AlertDialog::startAlertDialog(AlertDialog::Mode::Plain, {}); }},
        {"back menu", [this] { press("room-goback01.png"); }},
    };
    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        open();
        wait(0.4f);
        ASSERT_TRUE(find<Popup>());

        back();
        wait(0.4f);
        EXPECT_FALSE(find<Popup>()) << "the back key closes it and opens nothing beneath";

        back();
        wait(0.4f);
        ASSERT_TRUE(backMenuIsOnTop());
        // Cancelling the menu leaves the table bare for the next row.
        press("common-cancel01.png");
        wait(0.4f);
        EXPECT_FALSE(find<Popup>());
    }
    // Checked once after all rows: neither closing a pop-up nor opening the menu may ask to leave.
    EXPECT_THAT(sent(CLIENT_LOGOUT_REQ), IsEmpty());
}

// The back key must close the lottery without putting the back menu in its place, where the next
// tap would send a logout.
TEST_F(RoomBackKey, TheTapAfterClosingTheLotteryStaysAtTheTable) {
    model().caipiao = {.state = 1, .after = 65};
    press("caipiao01.png");
    wait(0.4f);
    shot("table-lottery.png");
    back();
    wait(0.4f);
    shot("table-lottery-back.png");
    EXPECT_FALSE(Caipiao::getCaipiao());

    // Where the back menu's way to the lobby would have been.
    tap(windowCenter() + Point(0, 10));
    wait(0.4f);
    EXPECT_THAT(sent(CLIENT_LOGOUT_REQ), IsEmpty());
    EXPECT_TRUE(find<Room>());

    back();
    wait(0.4f);
    shot("table-back-menu.png");
    ASSERT_TRUE(backMenuIsOnTop());
    // The same menu opened on purpose does leave, which shows that the check above would have
    // noticed a logout.
    press("room-back01.png");
    step();
    EXPECT_EQ(sent(CLIENT_LOGOUT_REQ).size(), 1U);
}

TEST_F(RoomBackKey, ClosingTheRedPacketsByTheKeyCountsAsSeeingThem) {
    RedScene::startRedScene(model().locationCode);
    // The flag is set after the scene has opened, so only the closing can have cleared it. There
    // is no wait after the key, so it must clear at once.
    model().redFlag = true;
    back();
    EXPECT_FALSE(model().redFlag);
}

}  // namespace
}  // namespace cardhall
