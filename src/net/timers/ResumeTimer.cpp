#include "net/timers/ResumeTimer.h"

#include "core/GameModel.h"
#include "core/Sound.h"
#include "engine/audio/Audio.h"

namespace cardhall {
namespace {

constexpr float kDelay = 3;

void resumeMusic() {
    if (audio().music().empty()) return Sound::PlayBgSound(Sound::kLobbyMusic);
    audio().resumeMusic();
}

}  // namespace

void ResumeTimer::startScheduler() {
    model().resumePending = true;
    scheduleOnce(&ResumeTimer::setResume, kDelay);
}

void ResumeTimer::stopScheduler() {
    model().resumePending = false;
    unschedule(&ResumeTimer::setResume);
}

void ResumeTimer::setResume() {
    model().resumePending = false;
    if (!model().quiet) {
        if (model().musicScene) resumeMusic();
        audio().resumeEffects();
    }
    // Of the lines that piled up meanwhile, only the newest is still worth showing.
    while (auto line = model().broadcastQueue.dequeue()) model().currentBroadcast = std::move(*line);
}

}  // namespace cardhall
