/// One music track and any number of overlapping effects, each kind with its own volume.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace engine {

/// Files are named below the asset folder and recognised by their content. Without a device everything
/// here works as usual, in silence.
class Audio : public Singleton<Audio> {
public:
    Audio();
    ~Audio();

    /// Opens the sound device; when there is none, says so in the log.
    void open();
    bool isOpen() const { return device_ != nullptr; }

    /// Replaces the track, which repeats until it is stopped.
    void playMusic(std::string_view file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The track that is playing or paused; empty when there is none.
    const std::string& music() const { return music_; }
    bool isMusicPaused() const { return musicPaused_; }

    void playEffect(std::string_view file, bool loop = false);
    void stopEffects();
    /// These concern the effects under way; one started later plays at once.
    void pauseEffects();
    void resumeEffects();
    /// The latest effects asked for, oldest first.
    const std::deque<std::string>& recentEffects() const { return recentEffects_; }
    void clearRecentEffects() { recentEffects_.clear(); }

    /// Volumes run from 0 to 1; other values are taken as the nearer end.
    double musicVolume() const { return musicVolume_; }
    void setMusicVolume(double volume);
    double effectVolume() const { return effectVolume_; }
    void setEffectVolume(double volume);

private:
    class Device;

    std::unique_ptr<Device> device_;
    std::string music_;
    bool musicPaused_ = false;
    std::deque<std::string> recentEffects_;
    double musicVolume_ = 1;
    double effectVolume_ = 1;
};

inline Audio& audio() {
    return Audio::getInstance();
}

}  // namespace engine
