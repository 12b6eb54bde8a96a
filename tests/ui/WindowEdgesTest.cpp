/// The screens that stand on a full-screen picture show it to every edge of the window: on a window taller
/// than the layout (5:4), on a much wider one (21:9), and on one wider than the pictures were drawn for
/// (32:9).
#include "lobby/Lobby.h"
#include "login/Login.h"
#include "login/Register.h"
#include "minigames/slot/SlotMachine.h"
#include "minigames/wheel/Lottery.h"
#include "shop/store/Shop.h"
#include "support/GameTest.h"

namespace support {
namespace {

struct WindowEdgesTest : GameTest, testing::WithParamInterface<Size> {
    WindowEdgesTest() : GameTest(GetParam()) {}

    /// The edges of the window along which some pixel shows nothing at all: "top", "bottom", "left", "right".
    std::string bareEdges() {
        const Bitmap shot = pixels();
        const auto isBare = [&](int x, int y) {
            const auto at = 4 * (static_cast<std::size_t>(y) * shot.width + static_cast<std::size_t>(x));
            return shot.pixels[at] == 0 && shot.pixels[at + 1] == 0 && shot.pixels[at + 2] == 0;
        };
        const auto alongRow = [&](int y) {
            for (int x = 0; x < shot.width; ++x) {
                if (isBare(x, y)) return true;
            }
            return false;
        };
        const auto alongColumn = [&](int x) {
            for (int y = 0; y < shot.height; ++y) {
                if (isBare(x, y)) return true;
            }
            return false;
        };
        std::string edges;
        // The shot's rows run from the top of the window.
        for (const auto& [name, bare] : {std::pair{"top", alongRow(0)},
                                         {"bottom", alongRow(shot.height - 1)},
                                         {"left", alongColumn(0)},
                                         {"right", alongColumn(shot.width - 1)}}) {
            if (bare) edges += fmt::format("{} ", name);
        }
        return edges;
    }
};

TEST_P(WindowEdgesTest, TheLobbyItsPopUpsAndTheScreensOnABackgroundCoverTheWindow) {
    using Open = void (*)(WindowEdgesTest&);
    const std::pair<std::string_view, Open> screens[] = {
        {"lobby", [](WindowEdgesTest&) {}},
        {"market", [](WindowEdgesTest& test) { test.tap(*test.find<Lobby>()->child(Lobby::Tag::Market)); }},
        {"settings", [](WindowEdgesTest& test) { test.press("lobby-setting01.png"); }},
        {"more", [](WindowEdgesTest& test) { test.press("lobby-more01.png"); }},
        {"shop", [](WindowEdgesTest&) { director().show<Shop>(); }},
        {"login", [](WindowEdgesTest&) { director().show<Login>(); }},
        {"register", [](WindowEdgesTest&) { director().show<Register>(); }},
        {"wheel", [](WindowEdgesTest&) { director().show<Lottery>(); }},
        {"slot", [](WindowEdgesTest&) { director().show<SlotMachine>(); }},
    };
    signIn();
    for (const auto& [screen, open] : screens) {
        SCOPED_TRACE(screen);
        director().show<Lobby>();
        step();
        open(*this);
        slide();
        shot(fmt::format("edges-{}-{}.png", screen, GetParam().width));
        EXPECT_EQ(bareEdges(), "");
    }
}

TEST_P(WindowEdgesTest, TheLobbysFooterAndTheGamesHeaderRunFromEdgeToEdge) {
    signIn();
    const std::pair<std::string_view, std::function<void()>> bars[] = {
        {"lobby-footer.png", [] { director().show<Lobby>(); }},
        {"header.png", [] { director().show<Lottery>(); }},
    };
    for (const auto& [bar, show] : bars) {
        SCOPED_TRACE(bar);
        show();
        step();
        const Rect box = sprites(bar).at(0)->worldBox();
        EXPECT_LE(box.x, 0);
        EXPECT_GE(box.right(), windowSize().width);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowEdgesTest,
                         testing::Values(Size(1280, 1024), Size(2560, 1080), Size(3840, 1080)));

}  // namespace
}  // namespace support
