/*
 * Steps the stage's clock by hand and checks what has run by then: scheduled methods, actions and
 * scene changes. Waiting runs ordinary frames, while advancing the director directly makes a
 * single long one. Counters, positions and a log of letters show how often and in which order
 * things happened, also when a step changes or removes the node it runs on.
 */
#include "support/StageTest.h"

namespace support {
namespace {

using testing::ElementsAre;

struct Ticker : Node {
    void tick() {
        ++ticks;
        whenTicked();
    }

    int ticks = 0;
    std::function<void()> whenTicked = [] {};
};

using TimeTest = StageTest;

TEST_F(TimeTest, ScheduleCarriesItsRemainderAndFiresAtMostOnceAFrame) {
    auto& ticker = scene().add<Ticker>();
    ticker.schedule(&Ticker::tick, 0.08f);
    wait(2 * kFrameInterval);
    EXPECT_EQ(ticker.ticks, 0);
    wait(4 - 2 * kFrameInterval);
    // 4 / 0.08 = 50. Dropping the remainder at each frame would give fewer.
    EXPECT_EQ(ticker.ticks, 50);
    // One frame of a whole second spans twelve intervals but fires once.
    director().advance(1);
    EXPECT_EQ(ticker.ticks, 51);
}

TEST_F(TimeTest, AStepMayRescheduleUnscheduleAndRemoveItself) {
    auto& ticker = scene().add<Ticker>();
    ticker.whenTicked = [&] { ticker.schedule(&Ticker::tick, 1); };
    ticker.schedule(&Ticker::tick, 0.1f);
    wait(2.1f);
    // Ticks come at 0.1, 1.1 and 2.1, as the new interval counts from the tick that set it.
    EXPECT_EQ(ticker.ticks, 3);

    ticker.whenTicked = [&] {
        ticker.unschedule(&Ticker::tick);
        // The fourth tick asks for one more after half a second. The fifth asks for nothing, so
        // the rest of the five seconds stays quiet.
        if (ticker.ticks == 4) ticker.scheduleOnce(&Ticker::tick, 0.5f);
    };
    wait(5);
    EXPECT_EQ(ticker.ticks, 5);

    const Weak<Ticker> weak = &ticker;
    // The function being run belongs to the node it removes, so the node must outlive the call.
    ticker.whenTicked = [&] { ticker.remove(); };
    ticker.schedule(&Ticker::tick);
    wait(1);
    EXPECT_FALSE(weak);
}

TEST_F(TimeTest, WhatIsSetUpOffStageStartsOnEnteringIt) {
    auto made = std::make_unique<Ticker>();
    made->schedule(&Ticker::tick, 1);
    made->run(act::moveBy(2, {100, 0}));
    wait(5);
    auto& ticker = scene().adopt({}, std::move(made));
    wait(1);
    // The five seconds off stage count for nothing: one second gives one tick and half of the
    // move.
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_NEAR(ticker.position().x, 50, 0.01);
}

TEST_F(TimeTest, StepsWithinOneFrameFireInTimeOrderAcrossNodes) {
    std::string log;
    const auto note = [&](char letter) { return act::call([&log, letter] { log += letter; }); };
    // Counted from the start of the frame, b is due at 0.02, d and e at 0.03, a at 0.01 and c at
    // 0.025. Running node by node would give "bdeac".
    scene().add<Node>().run(act::delay(0.02f), note('b'), act::delay(0.01f), note('d'), note('e'));
    scene().add<Node>().run(act::delay(0.01f), note('a'), act::delay(0.015f), note('c'));
    auto& stopped = scene().add<Node>();
    // Stopping from inside the first step must also drop the rest of the same sequence.
    stopped.run(act::call([&] { stopped.stopActions(); }), note('!'));
    step();
    EXPECT_EQ(log, "abcde");
}

TEST_F(TimeTest, ActionsAreLinearAndLoopAfterTheirLeadIn) {
    auto& node = scene().add<Node>();
    int starts = 0;
    node.run(act::spawn(act::moveTo(1, {100, 0}), act::fadeTo(0.5f, 55)), act::call([&] { ++starts; }),
             act::forever(act::sequence(act::moveBy(0.25f, {0, 10}), act::delay(0.25f))));
    wait(0.5f);
    EXPECT_NEAR(node.position().x, 50, 0.01);
    EXPECT_EQ(node.opacity(), 55);
    wait(5.4f);
    // The loop starts after 1 s and has run for 4.9 s: nine full rounds of 0.5 s and the move of
    // the tenth, so y is 10 * 10.
    EXPECT_EQ(node.position(), Point(100, 100));
    EXPECT_EQ(starts, 1);
}

struct Greeter : Layer {
    explicit Greeter(const std::string& name) {
        add<Label>({.at = {50, 50}}, name, 20);
        // Works as expected only if the new scene is already the director's when its layer is
        // built. Otherwise the toast would land in the old scene.
        director().scene().add<Label>({.at = {50, 90}}, "toast of " + name, 20);
    }
};

TEST_F(TimeTest, SceneChangesAtTheEndOfTheFrameAndTheLastRequestWins) {
    int calls = 0;
    const Callback<> ofOldScene(&scene().add<Label>({.at = {50, 50}}, "old", 20), [&] { ++calls; });
    director().show<Greeter>("first");
    director().show<Greeter>("second");
    ofOldScene();
    EXPECT_THAT(texts(), ElementsAre("old"));
    step();
    // The label that owns the callback went with its scene, so this call does nothing and the
    // count stays 1.
    ofOldScene();
    EXPECT_THAT(texts(), ElementsAre("second", "toast of second"));
    EXPECT_EQ(calls, 1);

    director().show<Greeter>("faded");
    director().fadeThroughBlack(1);
    // The scenes change half way through the fade, at 0.5 s, between the two checks.
    wait(0.4f);
    EXPECT_FALSE(showsText("faded"));
    wait(0.2f);
    EXPECT_TRUE(showsText("faded"));
}

}  // namespace
}  // namespace support
