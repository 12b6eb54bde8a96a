/*
 * Taps and presses the back key on a stage full of listeners that write letters into a shared log,
 * so that the log spells who was asked, in which order, and who claimed the touch. Lower case
 * marks a beginning and upper case an end. The cases cover priority, swallowing, changes to the
 * tree during a touch, transformed and clipped areas, and scene changes.
 */
#include "engine/input/Input.h"

#include "support/StageTest.h"

namespace support {
namespace {

/// Writes its letter into a log for each touch it claims, and in upper case when that touch ends.
class Listener : public Layer {
public:
    Listener(std::string& log, char letter, int priority, Swallow swallow, Size size = windowSize())
        : Layer(size), log_(log), letter_(letter) {
        listenForTouches(priority, swallow);
        listenForKeys();
    }

    std::function<void()> whenTouched = [] {};
    bool takesBackKey = true;

protected:
    bool onTouchBegan(const Touch& touch) override {
        if (!hits(touch.location)) return false;
        // Runs before the letter is written, so a listener that removes itself or its ancestor
        // here has to stay alive until this method returns.
        whenTouched();
        log_ += letter_;
        return true;
    }
    void onTouchEnded(const Touch&) override { log_ += static_cast<char>(std::toupper(letter_)); }
    bool onBackKey() override {
        log_ += letter_;
        return takesBackKey;
    }

private:
    std::string& log_;
    char letter_;
};

struct InputTest : StageTest {
    std::string tapLog(Point at = {10, 10}) {
        tap(at);
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(InputTest, LowerPriorityFirstThenLatestRegisteredWhateverTheZOrder) {
    auto parent = std::make_unique<Listener>(log, 'p', 0, Swallow::No);
    parent->add<Listener>({.z = -1}, log, 'c', 0, Swallow::No);
    scene().add<Listener>({}, log, 'f', -1, Swallow::No);
    scene().add<Listener>({.z = 9}, log, 'o', 0, Swallow::No);
    // The parent was built first but registers only now, on entering the stage, and before its
    // child. Latest first therefore gives c, p, o, after f with its lower priority.
    scene().adopt({}, std::move(parent));
    EXPECT_EQ(tapLog(), "fcpoFCPO");

    scene().add<Listener>({}, log, 's', 0, Swallow::Yes, Size(50, 50));
    // The swallower is the latest with priority 0, so f comes before it and nobody after it. At
    // (60, 60) it is not hit and stops nothing.
    EXPECT_EQ(tapLog(), "fsFS");
    EXPECT_EQ(tapLog({60, 60}), "fcpoFCPO");
}

TEST_F(InputTest, HandlerMayRemoveItsAncestorAndAddListeners) {
    scene().add<Listener>({}, log, 'b', 0, Swallow::No);
    auto& ancestor = scene().add<Listener>({}, log, 'a', 0, Swallow::No);
    ancestor.add<Listener>({}, log, 'h', 0, Swallow::No).whenTouched = [&] {
        ancestor.remove();
        scene().add<Listener>({}, log, 'n', 0, Swallow::No);
    };
    // Removed during the touch, a is no longer asked and h gets no end. The new n waits for the
    // next touch.
    EXPECT_EQ(tapLog(), "hbB");
    EXPECT_EQ(tapLog(), "nbNB");
}

TEST_F(InputTest, HitsFollowUnevenScaleClipsAndVisibility) {
    auto& clip = scene().add<ScissorLayer>({.at = {100, 100}, .anchor = kBottomLeft}, Size(100, 100));
    clip.setScale(2, 0.5);
    // In the window the clip covers x 100 to 300 and y 100 to 150, and this listener x 200 to 400
    // and y 125 to 135.
    clip.add<Listener>({.at = {50, 50}}, log, 'x', 0, Swallow::Yes, Size(100, 20));

    EXPECT_EQ(tapLog({205, 130}), "xX");
    EXPECT_EQ(tapLog({195, 130}), "");
    EXPECT_EQ(tapLog({205, 140}), "");
    EXPECT_EQ(tapLog({305, 130}), "") << "on the child, but clipped away";
    clip.setVisible(false);
    EXPECT_EQ(tapLog({205, 130}), "");
}

TEST_F(InputTest, BackKeyGoesToTheLatestListenerWhichMayPassItOn) {
    scene().add<Listener>({}, log, 'a', 0, Swallow::No);
    scene().add<Listener>({}, log, 'b', 0, Swallow::No);
    scene().add<Listener>({}, log, 'c', 0, Swallow::No).takesBackKey = false;
    back();
    // c notes the key but passes it on, b takes it, and a is not asked.
    EXPECT_EQ(log, "cb");
}

TEST_F(InputTest, ASceneThatIsAboutToGoTakesNoInput) {
    scene().add<Listener>({}, log, 'a', 0, Swallow::No);
    // The change is only requested here. The old scene is still in place when the tap comes, yet
    // its listener stays silent.
    director().show<Layer>();
    EXPECT_EQ(tapLog(), "");
}

}  // namespace
}  // namespace support
