/*
 * Plays effects and music through Sound and then asks the audio engine what it was given, so the
 * choice of file is checked without listening. Recordings depend on an effect number and a sex,
 * and their names are also looked up in the asset folder. The mute and resume flags live in the
 * shared model, which Sound consults before it starts anything.
 */
#include "core/Sound.h"

#include "core/GameModel.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "support/StageTest.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using SoundTest = support::StageTest;

TEST_F(SoundTest, NumbersAndVoicesChooseTheFile) {
    // Numbers 46 and 59 give the recordings niu00 and niu13, and sex 2 is voiced like 0, with the
    // f_ files. The last two pairs lie outside 0 to 66 and must add no entry, so seven calls leave
    // five names.
    const std::pair<int, int> played[] = {{46, 1}, {59, 2}, {0, 0}, {25, 1}, {17, 0}, {67, 1}, {-1, 1}};
    for (const auto& [id, sex] : played) Sound::playGameEffect(static_cast<Effect>(id), sex);
    EXPECT_THAT(audio().recentEffects(),
                ElementsAre("MyRes/Sound/player/gg_ogg/m_niu00.ogg", "MyRes/Sound/player/mm_ogg/f_niu13.ogg",
                            "MyRes/Sound/player/mm_ogg/f_add.ogg", "MyRes/Sound/audio/ogg/click.ogg",
                            "MyRes/Sound/g_egg.ogg"));
}

TEST_F(SoundTest, EveryEffectAndTrackIsInTheAssetPackage) {
    std::vector<std::string> files{std::string(Sound::kLobbyMusic), std::string(Sound::kTableMusic)};
    for (int id = 0; id <= 66; ++id) {
        for (const int sex : {0, kMale}) {
            const auto recordings = Sound::recordingsOf(static_cast<Effect>(id), sex);
            EXPECT_FALSE(recordings.empty()) << id;
            files.insert(files.end(), recordings.begin(), recordings.end());
        }
    }
    for (const std::string& file : files) EXPECT_TRUE(is_regular_file(assets().path(file))) << file;
}

TEST_F(SoundTest, TheDealerVariesHisCall) {
    // The recording varies between calls, so fifty calls make it very unlikely that one of the
    // three is missed.
    for (int i = 0; i < 50; ++i) Sound::playGameEffect(Effect::SayPlaceBets, kMale);
    EXPECT_THAT(std::set(audio().recentEffects().begin(), audio().recentEffects().end()), SizeIs(3));
}

TEST_F(SoundTest, NothingStartsWhileMutedOrResumingButNothingStopsEither) {
    Sound::PlayBgSound(Sound::kLobbyMusic);
    // The flags are set one at a time, so either must be enough by itself to hold back both music
    // and effects.
    for (bool* silence : {&model().quiet, &model().resumePending}) {
        *silence = true;
        Sound::PlayBgSound(Sound::kTableMusic);
        Sound::playGameEffect(Effect::Click);
        *silence = false;
    }
    EXPECT_EQ(audio().music(), Sound::kLobbyMusic);
    EXPECT_TRUE(audio().recentEffects().empty());
}

}  // namespace
}  // namespace cardhall
