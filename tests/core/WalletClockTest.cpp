/*
 * Plays out orders in which server answers, pushes and the device itself may write one gold value,
 * and checks which write survives. An answer counts from the moment its request was sent, a push
 * from its arrival. The clock learns who is writing from a guard object that is alive during the
 * assignment, and the gold value asks the clock whether the write may stand.
 */
#include "core/model/WalletClock.h"

#include <gtest/gtest.h>

namespace cardhall {
namespace {

/// Gold written by the three kinds of writer, in the orders that the network may bring them.
struct WalletClockTest : testing::Test {
    void answer(const WalletClock::Answer& moments, int value) {
        // The guard must be a named variable: it has to live until the assignment below is done,
        // or the write would name no writer.
        const auto answering = clock.answering(moments);
        gold = value;
    }
    WalletClock::Answer arriveNow(WalletClock::Moment sent) { return clock.arrive(sent, WalletClock::now()); }
    void push(WalletClock::Moment arrived, int value) {
        const auto pushed = clock.pushed(arrived);
        gold = value;
    }

    WalletClock clock;
    // Built from the clock, so it must be declared after it.
    ClockedInt gold{clock};
};

TEST_F(WalletClockTest, APushIsAsNewAsItsArrivalAndAnAnswerAsItsRequestWhenEverEitherIsWritten) {
    // Taken before the exchange is sent but written after its answer, so the push of 98,000 is
    // older news and is dropped.
    const WalletClock::Moment early = WalletClock::now();  // reaches its socket, and waits for its poll
    const WalletClock::Answer exchange = arriveNow(clock.send());
    answer(exchange, 6'098'000);
    push(early, 98'000);
    EXPECT_EQ(gold, 6'098'000) << "the push arrived before the exchange was sent";

    const WalletClock::Answer draw = arriveNow(clock.send());  // kept by a screen, written later
    const WalletClock::Moment late = WalletClock::now();
    push(late, 40);
    answer(draw, 20);
    EXPECT_EQ(gold, 40) << "the draw was read before the push arrived";

    push(late, 41);
    EXPECT_EQ(gold, 41) << "a push may write what it has written";
    gold.setOnDevice(7);
    EXPECT_EQ(gold, 7);
    push(WalletClock::now(), 8);
    EXPECT_EQ(gold, 8);
    {
        // The guard names an old push, yet setOnDevice writes 9 over the 8 of a newer one, because
        // it speaks for the device whatever guard is open.
        const auto pushed = clock.pushed(late);
        gold.setOnDevice(9);
    }
    EXPECT_EQ(gold, 9) << "the device's own change, also while an older push is handled";
}

TEST_F(WalletClockTest, ALoginAsAnotherAccountReplacesWhatArrivedAndDropsWhatWasAskedBefore) {
    // A beat of the account sent while the login is on its way, and answered before it.
    const WalletClock::Moment loginSent = clock.send(), beatSent = clock.send();
    const WalletClock::Answer beat = clock.arrive(beatSent, WalletClock::now(), clock.account());
    answer(beat, 1'000'000);
    const WalletClock::Answer login = clock.arrive(loginSent, WalletClock::now());
    answer(login, 5);
    EXPECT_EQ(gold, 1'000'000) << "a login as the same account was sent before the beat arrived";

    clock.beginAccount();
    answer(login, 55'555);
    EXPECT_EQ(gold, 55'555) << "another account's login replaces it whatever the moments";
    answer(beat, 1'000'000);
    EXPECT_EQ(gold, 55'555) << "the beat was sent for the account before";
    answer(arriveNow(clock.send()), 60'000);
    EXPECT_EQ(gold, 60'000);
}

using WalletClockDeathTest = WalletClockTest;

TEST_F(WalletClockDeathTest, AWriteThatSaysNoWriterEndsATestProgramAndIsOnlyLoggedInTheGame) {
    // The statement runs in a child process, so the gold of this process is untouched by it.
    EXPECT_DEATH(gold = 1, "without saying whether an answer, a push or the device wrote it");
    {
        const auto own = clock.onDevice();
        gold = 2;
    }
    EXPECT_EQ(gold, 2);

    WalletClock::checkWriters(false);  // as in the game
    gold = 3;
    // The switch is static, so leaving it off would also silence the check for later tests in the
    // same process.
    WalletClock::checkWriters(true);
    EXPECT_EQ(gold, 3) << "taken as the device's own";
}

}  // namespace
}  // namespace cardhall
