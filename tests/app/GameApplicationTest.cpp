#include "app/GameApplication.h"

#include "core/GameModel.h"
#include "core/Routes.h"
#include "core/Sound.h"
#include "engine/audio/Audio.h"
#include "support/FakeHost.h"
#include "support/StageTest.h"
#include "support/TempDir.h"

namespace cardhall {
namespace {

using namespace GameApplication;
using testing::HasSubstr;

class GameApplicationTest : public support::StageTest {
protected:
    void stayAway(int seconds) {
        applicationDidEnterBackground();
        passTime(std::chrono::seconds(seconds));
        applicationWillEnterForeground();
    }

    support::TempDir folder;
};

TEST_F(GameApplicationTest, TheDesignAreaHasTheWindowsShapeAndHoldsTheLayout) {
    EXPECT_EQ(designSizeFor({1920, 1080}), Size(1280, 720));
    EXPECT_EQ(designSizeFor({2160, 1080}), Size(1440, 720));
    EXPECT_EQ(designSizeFor({1024, 768}), Size(1280, 960));
}

TEST_F(GameApplicationTest, LaunchSetsTheScreenUpAndWelcomesThePlayer) {
    config().game_server = 1;
    installHost<FakeHost>(folder.path());
    applicationDidFinishLaunching({2160, 1080});

    EXPECT_EQ(windowSize(), Size(1440, 720));
    EXPECT_EQ(model().designWidth, 1440);
    EXPECT_TRUE(model().wifiActive);
    EXPECT_EQ(model().gameServer, 1);
    EXPECT_EQ(model().currentBroadcast.type, BuzzModel::kNoLine);
    EXPECT_EQ(model().broadcastQueue.size(), 1u);
    EXPECT_EQ(model().broadcastHistory.size(), 1u);
    ASSERT_EQ(model().longhu.chatHistory.size(), 1u);
    EXPECT_THAT(model().longhu.chatHistory.getList()[0].text, HasSubstr("欢迎进入龙虎场！"));
    EXPECT_TRUE(model().longhu.chatQueue.empty());
}

TEST_F(GameApplicationTest, AHostThatAnswersNothingMeansProductionServersAndNoWifi) {
    applicationDidFinishLaunching({1280, 720});
    EXPECT_FALSE(model().wifiActive);
    EXPECT_EQ(model().gameServer, 0);
}

TEST_F(GameApplicationTest, MusicReturnsOnlyAfterThreeUnbrokenSecondsInTheForeground) {
    model().musicScene = true;
    Sound::PlayBgSound(Sound::kTableMusic);
    applicationDidEnterBackground();
    EXPECT_TRUE(director().isPaused());
    applicationWillEnterForeground();
    wait(2);
    stayAway(1);
    wait(2.9f);
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_FALSE(Sound::canPlay());

    wait(0.2f);
    EXPECT_FALSE(audio().isMusicPaused());
    EXPECT_EQ(audio().music(), Sound::kTableMusic);
    EXPECT_TRUE(Sound::canPlay());
}

TEST_F(GameApplicationTest, TheTimeAwayDecidesWhatIsFetchedAnew) {
    const struct {
        int seconds;
        bool lottery, room, login;
    } cases[] = {
        {-60, false, false, false}, {3, false, false, false}, {4, true, false, false},
        {9, true, false, false},    {10, false, true, false}, {300, false, true, false},
        {301, false, true, true},
    };
    for (const auto& away : cases) {
        SCOPED_TRACE(away.seconds);
        resetEngine();
        bool login = false;
        routes().restartLogin = [&] { login = true; };
        stayAway(away.seconds);

        EXPECT_TRUE(model().wanrenResync && model().longhuResync && model().yuxiaxieResync);
        EXPECT_EQ(model().caipiaoResync, away.lottery);
        EXPECT_EQ(model().roomResync, away.room);
        EXPECT_EQ(login, away.login);
        EXPECT_EQ(model().backgroundTime, wallClock().seconds() - (login ? 0 : away.seconds));
    }
}

}  // namespace
}  // namespace cardhall
