/*
 * Gives the sprite a pressed look while a touch holds it, and runs the selector with the button's
 * tag once the touch ends close to its start.
 */
#include "ui/widgets/SpecButton.h"

#include "core/Sound.h"

namespace cardhall {

SpecButton::SpecButton(std::string_view picture, Selector selector)
    : Sprite(picture), selector_(std::move(selector)) {
    listenForTouches(kMenuPriority, Swallow::No);
}

bool SpecButton::isOnButton(const Touch& touch) const {
    return hits(touch.location) && displayRect_.contains(touch.location);
}

void SpecButton::showPressed(bool pressed) {
    if (pressScale_) return setScale(pressed ? *pressScale_ : 1);
    setColor(pressed ? Color{100, 100, 100} : kWhite);
}

bool SpecButton::onTouchBegan(const Touch& touch) {
    if (!isOnButton(touch)) return false;
    showPressed(true);
    return true;
}

void SpecButton::onTouchMoved(const Touch& touch) {
    // The look is lifted for good here: coming back does not restore it, though a release near the
    // start still fires.
    if (!hits(touch.location)) showPressed(false);
}

void SpecButton::onTouchEnded(const Touch& touch) {
    showPressed(false);
    if (!touch.isNearStart() || !isOnButton(touch)) return;
    logDebug("SpecButton: click[{}]", tag());
    Sound::playGameEffect(Effect::Click);
    selector_(tag());
}

}  // namespace cardhall
