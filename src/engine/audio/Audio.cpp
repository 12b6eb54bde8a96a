#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr std::size_t kRememberedEffects = 256;
constexpr int kEveryVoice = -1, kFreeVoice = -1, kForever = -1;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would print a page of its own before our one line.
void silenceAlsa() {
    using Handler = decltype(&ignoreComplaint);
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

/// Through a stream, since given a name the mixer would go by its extension.
template <class Sound>
Sound* load(Sound* (*decode)(SDL_RWops*, int), std::string_view file) {
    SDL_RWops* stream = SDL_RWFromFile(assets().path(file).c_str(), "rb");
    Sound* sound = stream ? decode(stream, SDL_TRUE) : nullptr;
    if (!sound) logWarning("Cannot play {}: {}", file, SDL_GetError());
    return sound;
}

}  // namespace

/// The opened mixer and the sounds loaded into it.
class Audio::Device {
public:
    ~Device() {
        track_.reset();
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playTrack(std::string_view file) {
        track_.reset(load(Mix_LoadMUS_RW, file));
        if (track_) Mix_PlayMusic(track_.get(), kForever);
    }

    void playClip(std::string_view file, bool loop) {
        const auto [entry, isNew] = clips_.try_emplace(std::string(file));
        if (isNew) entry->second.reset(load(Mix_LoadWAV_RW, file));
        if (entry->second) Mix_PlayChannel(kFreeVoice, entry->second.get(), loop ? kForever : 0);
    }

private:
    Handle<Mix_Music, Mix_FreeMusic> track_;
    /// Null for a file that failed, which is not tried again.
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> clips_;
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::open() {
    if (device_) return;
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        logWarning("No sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(kVoices);
    setMusicVolume(musicVolume_);
    setEffectVolume(effectVolume_);
}

void Audio::playMusic(std::string_view file) {
    music_ = file;
    if (device_) device_->playTrack(file);
    resumeMusic();
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (device_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = !music_.empty();
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

void Audio::playEffect(std::string_view file, bool loop) {
    recentEffects_.emplace_back(file);
    if (recentEffects_.size() > kRememberedEffects) recentEffects_.pop_front();
    if (device_) device_->playClip(file, loop);
}

void Audio::stopEffects() {
    if (device_) Mix_HaltChannel(kEveryVoice);
}

void Audio::pauseEffects() {
    if (device_) Mix_Pause(kEveryVoice);
}

void Audio::resumeEffects() {
    if (device_) Mix_Resume(kEveryVoice);
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setEffectVolume(double volume) {
    effectVolume_ = std::clamp(volume, 0.0, 1.0);
    if (device_) Mix_Volume(kEveryVoice, mixerVolume(effectVolume_));
}

}  // namespace engine
