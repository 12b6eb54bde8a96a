/*
 * Types into edit boxes and into the strip at the bottom of the window, and checks the text, the
 * focus and what is passed on. A backdrop behind them claims each touch and back key that gets
 * through and notes it in the same list that the strip's callbacks write to, so one list shows
 * both the results and their order. The last test feeds SDL events through a real window object
 * instead of calling the input directly.
 */
#include <SDL.h>

#include "engine/input/TextInput.h"
#include "engine/platform/Window.h"
#include "engine/widgets/EditBox.h"
#include "support/StageTest.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kElsewhere{900, 600};
/// On the strip, which lies along the bottom of the window.
constexpr Point kOnTheStrip{300, 30};

/// Notes what gets past the text input.
struct Backdrop : Layer {
    explicit Backdrop(std::vector<std::string>& heard) : heard(heard) {
        listenForKeys();
        listenForTouches(0, Swallow::Yes);
    }
    bool onBackKey() override { return hear("back"); }
    bool onTouchBegan(const Touch&) override { return hear("touch"); }
    // Returns true so that the handlers above can claim the input with it.
    bool hear(std::string what) {
        heard.push_back(std::move(what));
        return true;
    }

    std::vector<std::string>& heard;
};

struct TypingTest : StageTest {
    EditBox& addBox(EditStyle style, Point at = {300, 300}) {
        return scene().add<EditBox>({.at = at}, "MyRes/Common/Common/bg3.png", Size(300, 60),
                                    std::move(style));
    }

    void openStrip(TapAway tapAway = TapAway::Delivers) {
        textInput().openStrip({
            .inserted = {&backdrop, &Backdrop::hear},
            .erased = {&backdrop, [this] { backdrop.hear("erased"); }},
            .cancelled = {&backdrop, [this] { backdrop.hear("cancelled"); }},
            .tapAway = tapAway,
        });
    }

    // Must stay above backdrop, whose initializer passes a reference to it.
    std::vector<std::string> heard;
    Backdrop& backdrop = scene().add<Backdrop>({}, heard);
};

TEST_F(TypingTest, ABoxEditsAndLimitsByCharacters) {
    EditBox& box = addBox({.placeholder = "账户", .maxCharacters = 4});
    box.onReturn({&box, [&] { heard.push_back(box.text()); }});
    EXPECT_THAT(texts(), ElementsAre("账户"));
    tap(box);
    type("一\n二三四五");
    // The line break is dropped, and the limit of four counts characters, not bytes, so the fifth
    // is cut off.
    EXPECT_EQ(box.text(), "一二三四");
    // Backspace at the start does nothing, Delete takes the first character, and the last
    // Backspace takes the third, which leaves the caret between the two that remain.
    for (const EditKey key : {EditKey::Home, EditKey::Backspace, EditKey::Delete, EditKey::End, EditKey::Left,
                              EditKey::Backspace}) {
        textInput().press(key);
    }
    textInput().compose("ni");
    EXPECT_THAT(texts(), ElementsAre("二ni四"));
    // A composition is shown at the caret but is not part of the text until it is typed.
    EXPECT_EQ(box.text(), "二四");
    type("你");
    enter();
    EXPECT_THAT(heard, ElementsAre("二你四"));
    EXPECT_FALSE(box.hasFocus());
}

TEST_F(TypingTest, APasswordIsMaskedAndTheCaretOfALongLineStaysInTheBox) {
    EditBox& box = addBox({.password = true});
    tap(box);
    type("密a");
    // One dot stands for each character, though the first one is three bytes long.
    EXPECT_THAT(texts(), ElementsAre("●●"));
    type(std::string(80, 'x'));
    EXPECT_TRUE(box.worldBox().contains(textInput().editor()->caretBox().center()));
}

TEST_F(TypingTest, FocusMovesWithTapsAndEscEndsItBeforeGoingBack) {
    EditBox& first = addBox({});
    EditBox& second = addBox({}, {300, 400});
    tap(first);
    tap(second);
    type("a");
    EXPECT_EQ(first.text() + "|" + second.text(), "|a");
    // The first key press only ends the editing, so the backdrop hears nothing until the second.
    back();
    EXPECT_TRUE(heard.empty());
    back();
    tap(first);
    tap(kElsewhere);
    EXPECT_FALSE(textInput().isActive());
    EXPECT_THAT(heard, ElementsAre("back", "touch"));
}

TEST_F(TypingTest, TheStripDeliversOneInsertionOrNothingAndGoesWithItsOwner) {
    openStrip();
    type("你");
    type("好");
    enter();
    openStrip();
    // On an empty line Backspace is reported as erasing and the strip stays open. Return then
    // delivers a line break.
    textInput().press(EditKey::Backspace);
    enter();
    openStrip();
    type("dropped");
    back();
    openStrip(TapAway::Drops);
    type("dropped too");
    tap(kElsewhere);
    // There is no "touch" here: with TapAway::Drops the tap that cancels is used up.
    EXPECT_THAT(heard, ElementsAre("你好", "erased", "\n", "cancelled", "cancelled"));

    openStrip();
    // The reference is dead after this, so the checks below look only at the input and the
    // overlay.
    backdrop.remove();
    step();
    EXPECT_FALSE(textInput().isActive());
    EXPECT_TRUE(director().overlay().children().empty());
}

TEST_F(TypingTest, ATapAwayFromTheStripDeliversTheLineAsReturnDoesAndThenReachesWhatItHit) {
    openStrip();
    type("留");
    tap(kOnTheStrip);
    type("言");
    EXPECT_THAT(heard, IsEmpty());
    tap(kElsewhere);
    EXPECT_FALSE(textInput().isActive());
    openStrip();
    tap(kElsewhere);
    // An empty line is delivered as a line break here too, and each tap goes on to the backdrop
    // after the text.
    EXPECT_THAT(heard, ElementsAre("留言", "touch", "\n", "touch"));
    EXPECT_TRUE(director().overlay().children().empty());
}

TEST_F(TypingTest, ALetterBoxedWindowMapsTheMouseAndLeavesKeysToAComposition) {
    std::string error;
    Window window(Surface::open(Surface::Kind::Offscreen, {640, 560}, "test", error));
    const auto send = [&](SDL_Event event) {
        // Handling each event before the next is pushed keeps the checks and the order of effects
        // simple.
        SDL_PushEvent(&event);
        window.handleEvents();
    };
    const auto click = [&](int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
    };
    const SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    EditBox& box = addBox({});

    click(150, 50);  // on the upper bar
    // Hits the box only if the bar above the picture is taken off and the rest is scaled to the
    // game's size.
    click(150, 310);
    send({.edit = {.type = SDL_TEXTEDITING, .text = "ni"}});
    // This key belongs to the open composition, so the box keeps its focus and the text that
    // follows still arrives.
    send(escape);
    send({.text = {.type = SDL_TEXTINPUT, .text = "你"}});
    EXPECT_EQ(box.text(), "你");
    send(escape);
    send(escape);
    // Of the two later keys one ends the editing and one goes back. The click on the bar reached
    // nobody.
    EXPECT_THAT(heard, ElementsAre("back"));
}

}  // namespace
}  // namespace support
