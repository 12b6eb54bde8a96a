/*
 * Runs the audio engine on SDL drivers chosen through the environment, with and without a usable
 * device. The engine keeps its state, such as the current music and recent effects, even when
 * nothing can sound. Failures show up as log lines, which the fixture collects through a log sink.
 * Sound files are written into a temporary asset folder.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// A second of silence: 8,000 samples of 8 bits.
std::string wavFile() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain C string would end at the first one. Samples of 8
    // bits are unsigned in this format, so silence is the middle value 0x80 and not zero.
    return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
           std::string(8000, '\x80');
}

class AudioTest : public testing::Test {
protected:
    void openDriver(const char* driver) {
        // The driver and the sink must be in place before open, which picks the device and logs a
        // failure.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
        assets().setRoot(folder.path());
        audio().open();
    }

    void TearDown() override {
        // The sink refers to this fixture, so it is removed before the fixture goes, but after the
        // singletons, whose shutdown may still log.
        destroySingletons();
        setLogSink({});
    }

    support::TempDir folder;
    std::vector<std::string> log;
};

TEST_F(AudioTest, WithoutADeviceThereIsOneLogLineAndSilence) {
    openDriver("none-such");
    audio().playMusic("music.mp3");
    audio().playEffect("click.ogg");
    audio().pauseMusic();
    // A volume below zero is taken as 0.
    audio().setMusicVolume(-0.06);

    EXPECT_THAT(log, ElementsAre(StartsWith("No sound")));
    EXPECT_EQ(audio().music(), "music.mp3");
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_THAT(audio().recentEffects(), ElementsAre("click.ogg"));
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(AudioTest, FilesAreKnownByContentAndABadEffectIsReportedOnce) {
    // The bytes are WAV under the names of other formats, so a choice by extension would fail to
    // play them.
    ASSERT_TRUE(replaceFile(folder.path() / "music.mp3", wavFile()));
    ASSERT_TRUE(replaceFile(folder.path() / "click.ogg", wavFile()));
    ASSERT_TRUE(replaceFile(folder.path() / "bad.ogg", "this is no sound at all"));
    openDriver("dummy");
    ASSERT_TRUE(audio().isOpen());

    audio().playMusic("music.mp3");
    // The bad effect is asked for twice but may leave one line, so a sound repeated during play
    // does not flood the log.
    for (const char* effect : {"click.ogg", "bad.ogg", "click.ogg", "bad.ogg"}) audio().playEffect(effect);
    audio().playMusic("absent.mp3");
    EXPECT_THAT(log, ElementsAre(StartsWith("Cannot play bad.ogg"), StartsWith("Cannot play absent.mp3")));
}

}  // namespace
}  // namespace engine
