/// A thumb dragged along a track to choose a value from 0 to 1.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// As large as its track picture and anchored at its centre. It swallows the touches that it takes.
class Slider : public Sprite {
public:
    Slider(std::string_view track, std::string_view fill, std::string_view thumb,
           int touchPriority = kMenuPriority);

    float value() const { return value_; }
    /// Does not call back.
    void setValue(float value);
    /// Keeps the value within a part of the track.
    void setAllowedRange(float lowest, float highest);
    /// Called when the player changes the value.
    void onChange(Callback<float> callback) { changed_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Sprite& fill_;
    Sprite& thumb_;
    Frame wholeFill_;
    Callback<float> changed_;
    float value_ = 0;
    float lowest_ = 0;
    float highest_ = 1;
    bool enabled_ = true;
};

}  // namespace engine
