/*
 * Drives the heartbeat, avatar and resume timers and the venue choice on the test's clock, while a
 * scripted HTTP peer gives the answers. The timers are shared instances that act on the game's
 * model, so the tests start the one they need and then check the model, the audio or the requests
 * in flight. The heartbeat tests turn on order: whether a push or a purchase came before or after
 * a beat was sent decides if that beat may set the wallet.
 */
#include "core/Sound.h"
#include "engine/audio/Audio.h"
#include "net/NetTest.h"
#include "net/ScreenUtils.h"
#include "net/timers/HeartBeatTimer.h"
#include "net/timers/LoadAvatarTimer.h"
#include "net/timers/ResumeTimer.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

struct TimersTest : NetTest {
    /// Waits for the heartbeat's next request.
    HttpExchange beat() {
        // Counts from the requests already in flight, since an earlier beat may still be
        // unanswered, as the second is when the third goes out.
        const int before = httpClient().inFlight();
        waitUntil([&] { return httpClient().inFlight() > before; }, 10);
        return http.next();
    }
    /// With an answer that the heartbeat's poll then takes.
    void answer(HttpExchange& exchange, int n) {
        exchange.answerGzipped(fmt::format(
            R"({{"ret": 0, "data": {{"money": {0}, "rmb": {0}, "huanpai": {0}, "onplay": {0}}}}})", n));
        wait(1);
    }
    /// Gold that a game server's message brings now.
    static void pushGold(int gold) {
        // The returned object is held to the end of the scope, so it still exists while the gold
        // is assigned.
        const auto pushed = model().walletClock.pushed(WalletClock::now());
        model().money = gold;
    }
};

TEST_F(TimersTest, TheHeartbeatAppliesEachGoodAnswerOnceAndLeavesTheWalletToATable) {
    const auto beat = [&](int ret, int n) {
        // A beat is due every 10 seconds. The 2 seconds waited before each call and these 7.9 make
        // 9.9, so nothing may be in flight until the last tenth has passed.
        wait(7.9f);
        EXPECT_EQ(httpClient().inFlight(), 0);
        wait(0.1f);
        http.next().answerGzipped(fmt::format(
            R"({{"ret": {0}, "data": {{"money": {1}, "yaoshi": {1}, "pay_total": {1}, "motoring9": {1}, "gift1": {1},
                "onplay": {1}, "msg_number": {1}}}}})",
            ret, n));
        wait(1);
    };
    // The set merges equal values, so a single 5 proves that all five fields hold it.
    const auto belongings = [] {
        return std::set<int>{model().money, model().yaoshi, model().pay_total, model().motoring[8],
                             model().gift[0]};
    };
    HeartBeatTimer::getInstance().startScheduler();
    // A second start must not add a second beat, whose unanswered request would break the next
    // beat's check for zero in flight.
    HeartBeatTimer::getInstance().startScheduler();
    wait(2);

    beat(0, 5);
    EXPECT_THAT(belongings(), ElementsAre(5));
    // A value changed by hand would be overwritten if a later poll applied the same answer again.
    model().onplay = 99;
    wait(1);
    EXPECT_EQ(model().onplay, 99);

    // An answer whose ret is 1 is not applied: msg_number keeps its 5 although 6 was sent.
    beat(1, 6);
    EXPECT_EQ(model().msg_number, 5);
    wait(1);

    // With a venue chosen, the 7s still reach onplay and msg_number, but the belongings keep their
    // 5.
    model().venueIndex = 0;
    beat(0, 7);
    EXPECT_THAT(belongings(), ElementsAre(5));
    EXPECT_EQ(model().onplay, 7);
    EXPECT_EQ(model().msg_number, 7);
}

TEST_F(TimersTest, AHeartbeatNeverReplacesAWalletThatArrivedAfterItWasSent) {
    HeartBeatTimer::getInstance().startScheduler();

    HttpExchange first = beat();
    pushGold(5);
    answer(first, 1);
    EXPECT_EQ(model().money, 5) << "read before the push";
    EXPECT_EQ(model().rmb, 1) << "no newer diamonds had arrived";
    EXPECT_EQ(model().huanpai, 1);
    EXPECT_EQ(model().onplay, 1);

    HttpExchange second = beat();
    pushGold(7);
    // The third beat leaves after the push of 7 and may replace it. The second left before the
    // push, so its 2 is ignored for the gold even though it arrives later.
    HttpExchange third = beat();
    answer(second, 2);
    EXPECT_EQ(model().money, 7) << "answered after the next beat went out";
    answer(third, 3);
    EXPECT_THAT((std::vector<int>{model().money, model().rmb, model().huanpai}), ElementsAre(3, 3, 3));

    HttpExchange fourth = beat();
    HttpPacket& purchase = api().doExchangeMoney(1);
    HttpExchange bought = http.next();
    answer(fourth, 4);
    EXPECT_EQ(model().money, 3) << "the purchase asked for while the beat was on its way is the newer";
    EXPECT_EQ(model().onplay, 4);
    bought.answerGzipped(R"({"ret": 0, "data": {"money": 5, "rmb": 5, "coin": 5}})");
    {
        const auto answering = purchase.outcome().answering();
        model().takeWallet(purchase.data());
    }
    EXPECT_EQ(model().money, 5);

    HttpExchange fifth = beat();
    answer(fifth, 6);
    EXPECT_EQ(model().money, 6) << "sent after the purchase arrived";
}

TEST_F(TimersTest, ABeatGivesWayToAnAnswerUntilWhoeverWaitsForItHasItOrIsGone) {
    constexpr std::string_view kPurchase = R"({"ret": 0, "data": {"money": 5}})";
    HeartBeatTimer::getInstance().startScheduler();

    HttpExchange first = beat();
    Node& shop = director().runningScene().add<Node>();
    api().doExchangeMoney(1).awaitedBy(shop);
    http.next().answerGzipped(kPurchase);
    answer(first, 1);
    EXPECT_EQ(model().money, 0) << "the purchase has arrived, but nobody has taken it yet";
    EXPECT_EQ(model().onplay, 1);

    HttpExchange second = beat();
    api().doExchangeMoney(1).awaitedBy(shop);
    http.next().answerGzipped(kPurchase);
    // Removing the node ends the wait for both purchases, including the first, which was never
    // taken, so the second beat may set the gold to 2.
    shop.remove();
    api().doMessageReset();  // nobody waits for its answer
    http.next().answerGzipped(R"({"ret": 0})");
    answer(second, 2);
    EXPECT_EQ(model().money, 2) << "whoever waited for the purchase has gone";
}

TEST_F(TimersTest, AvatarsLoadFiveAtATimeFromTheSmallestUid) {
    // The uids go in from 12 down to 1, so requests in order of insertion would start at the wrong
    // end.
    for (int uid = 12; uid >= 1; --uid) model().avatarQueue.insert(uid);
    LoadAvatarTimer::getInstance().startScheduler();
    // Nothing is answered, so the requests add up: 5, then 10, then the last 2 of the 12. That uid
    // 6 is not yet requested after the first round shows that the smallest go first.
    for (const int requested : {5, 10, 12}) {
        wait(3);
        EXPECT_EQ(httpClient().inFlight(), requested);
        EXPECT_TRUE(api().isFindImages(requested));
        EXPECT_FALSE(api().isFindImages(requested + 1));
    }
    EXPECT_THAT(http.next().target, testing::StartsWith("/avatars/"));
}

TEST_F(TimersTest, SoundAndTheTickerResumeAfterThreeWholeSeconds) {
    ResumeTimer& timer = ResumeTimer::getInstance();
    model().musicScene = true;
    for (const char* text : {"one", "two", "three"}) model().broadcastQueue.enqueue({.text = text});

    timer.startScheduler();
    wait(2);
    timer.stopScheduler();
    wait(2);
    // The countdown starts over. Had the first 2 seconds counted, the 2.9 that follow would have
    // completed the 3.
    timer.startScheduler();
    wait(2.9f);
    EXPECT_FALSE(Sound::canPlay());
    EXPECT_EQ(audio().music(), "");
    wait(0.1f);
    EXPECT_EQ(audio().music(), Sound::kLobbyMusic);
    EXPECT_EQ(model().currentBroadcast.text, "three");
    EXPECT_TRUE(model().broadcastQueue.empty());

    audio().playMusic(Sound::kTableMusic);
    audio().pauseMusic();
    // Music that is already set is resumed, not replaced by the lobby's, and it stays paused while
    // the model is quiet.
    for (const bool quiet : {true, false}) {
        model().quiet = quiet;
        timer.startScheduler();
        wait(3);
        EXPECT_EQ(audio().isMusicPaused(), quiet);
        EXPECT_EQ(audio().music(), Sound::kTableMusic);
    }
}

using VenueChoiceTest = NetTest;

TEST_F(VenueChoiceTest, TheHighestVenueWhoseMinimumIsExceededWins) {
    api().setGameConfig(
        json(R"({"venues": [{"min_money": 10}, {"min_money": 20}, {"min_money": 30}, {"min_money": 40}]})"));
    // A minimum must be exceeded, not just met: 10 gold sets the index back to -1, 20 still gives
    // venue 0, and 21 gives 1. The fourth venue is not a candidate here, so 999 gives 2 although
    // it exceeds 40.
    const std::pair<int, int> venueByGold[] = {{11, 0}, {10, -1}, {20, 0}, {21, 1}, {999, 2}};
    for (const auto& [gold, venue] : venueByGold) {
        model().money.setOnDevice(gold);
        Utils::getFitTable();
        EXPECT_EQ(model().venueIndex, venue) << gold;
    }
    Utils::getZhaFitTable();
    EXPECT_EQ(model().venueIndex, 9) << "a venue that is not configured is open to any gold";
}

}  // namespace
}  // namespace cardhall
