/*
 * Maps a value, as a share of the track's width, to the thumb's position and the visible part of
 * the fill. Touches and callers both go through setValue(), which clamps to the allowed range, but
 * only a touch that changes the value notifies the callback.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kDisabledTint{150, 150, 150};

}  // namespace

Slider::Slider(std::string_view track, std::string_view fill, std::string_view thumb, int touchPriority)
    : Sprite(track),
      fill_(add<Sprite>({.anchor = kLeft}, fill)),
      thumb_(add<Sprite>({}, thumb)),
      wholeFill_(fill_.frame()) {
    // Centres the fill while it still has its full width; setValue() crops it from then on.
    fill_.setPosition({(width() - fill_.width()) / 2, center().y});
    setValue(0);
    listenForTouches(touchPriority, Swallow::Yes);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, lowest_, highest_);
    const float x = value_ * width();
    thumb_.setPosition({x, center().y});
    // With a track of 200 and a fill of 180, the fill starts at 10, so 0.5 shows 90 of it and 0.02
    // shows none.
    const float filled = std::clamp(x - fill_.position().x, 0.0f, wholeFill_.size.width);
    fill_.setFrame(wholeFill_.part({0, 0, filled, wholeFill_.size.height}));
}

void Slider::setAllowedRange(float lowest, float highest) {
    lowest_ = lowest;
    highest_ = highest;
    // Applies the new limits to the current value without calling back. `lowest` must not exceed
    // `highest`, as std::clamp requires.
    setValue(value_);
}

void Slider::setEnabled(bool enabled) {
    enabled_ = enabled;
    thumb_.setColor(enabled ? kWhite : kDisabledTint);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !(hits(touch.location) || thumb_.hits(touch.location))) return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    if (!enabled_) return;
    const float before = value_;
    setValue(toLocal(touch.location).x / width());
    if (value_ != before) changed_(value_);
}

}  // namespace engine
