/*
 * Sets callbacks on the server's clock from inside run(), then moves time on with advance() and
 * checks what ran and when. The callbacks outlive the run() that set them, so what they write to
 * belongs to the test body. The last test uses a real clock and waits on a future instead.
 */
#include <future>

#include "support/server/ServerTest.h"

namespace standin {
namespace {

using ServerClock = support::ServerTest;

TEST_F(ServerClock, RunsWhatFallsDueInOrderAndAtItsOwnTime) {
    std::vector<std::string> log;
    run([&](Context& context) {
        Clock& clock = context.clock;
        const auto note = [&](const char* name) {
            return [&, name] { log.push_back(fmt::format("{}@{}", name, clock.now() - kStartTime)); };
        };
        const Clock::TimerId tick = clock.every(2s, note("tick"));
        // Set at 1 s for 2 s later, so it is due at 3 s, between two ticks.
        clock.after(1s, [&clock, note] { clock.after(2s, note("nested")); });
        clock.after(4s, note("later"));
        clock.after(5s, [&clock, tick] { clock.cancel(tick); });
        clock.after(11s, note("beyond"));

        Timer timer(clock);
        // The second after() takes the place of the first, and the timer's end with this lambda
        // drops the second too, so neither name reaches the log.
        timer.after(1s, note("replaced"));
        timer.after(2s, note("destroyed"));
    });
    advance(10s);
    EXPECT_THAT(log, testing::ElementsAre("tick@2", "nested@3", "tick@4", "later@4"));
}

TEST_F(ServerClock, ARepeatingTimerMayCancelItself) {
    int count = 0;
    Clock::TimerId id = 0;
    run([&](Context& context) {
        // The id is captured by reference because every() returns it only after the callback has
        // been made.
        id = context.clock.every(1s, [&] {
            if (++count == 3) context.clock.cancel(id);
        });
    });
    advance(10s);
    EXPECT_EQ(count, 3);
}

TEST_F(ServerClock, ATaskThatThrowsIsUndoneAndTheServerGoesOn) {
    const int uid = newPlayer().uid;
    setGold(uid, 5);
    run([&](Context& context) {
        context.clock.after(1s, [&] {
            context.wallets.set(uid, Item::Gold, 100);
            throw std::runtime_error("provoked");
        });
        context.clock.after(2s, [&] { context.wallets.award(uid, Item::Gold, 1); });
    });
    advance(2s);
    // The 100 set before the throw is rolled back to 5, and the later award makes it 6.
    EXPECT_EQ(goldOf(uid), 6);
    expectedFaults = 1;
}

TEST_F(ServerClock, ARealClockFiresByItself) {
    options.manualClock = false;
    // A promise cannot be copied, but a shared pointer to it can, and it keeps the promise alive
    // until the callback runs.
    const auto fired = std::make_shared<std::promise<void>>();
    std::future<void> future = fired->get_future();
    run([&](Context& context) { context.clock.after(1ms, [fired] { fired->set_value(); }); });
    future.get();
    EXPECT_THROW(advance(1s), std::logic_error);
}

}  // namespace
}  // namespace standin
