/*
 * Turns touches into a pressed look and an activation. The touch handlers and setters change two
 * flags, enabled and pressed, and showState() picks the picture from them. Being disabled outranks
 * being pressed, so a button disabled during a touch shows its disabled picture.
 */
#include "engine/widgets/MenuItem.h"

namespace engine {

MenuItem::MenuItem(std::string normal, std::string pressed, std::string disabled) {
    setPictures(std::move(normal), std::move(pressed), std::move(disabled));
    listenForTouches(kMenuPriority, Swallow::Yes);
}

void MenuItem::setPictures(std::string normal, std::string pressed, std::string disabled) {
    normalPicture_ = std::move(normal);
    // Tests the arguments but copies the member, since `normal` has already been moved from.
    pressedPicture_ = pressed.empty() ? normalPicture_ : std::move(pressed);
    disabledPicture_ = disabled.empty() ? normalPicture_ : std::move(disabled);
    // Looked up now, so that a missing one is reported before anybody presses.
    for (const std::string* picture : {&pressedPicture_, &disabledPicture_}) setPicture(*picture);
    showState();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    showState();
}

void MenuItem::showState() {
    // The normal picture goes first because setPicture() also sets the size. That size is put back
    // at the end, so a larger or smaller state picture doesn't change the hit area.
    setPicture(normalPicture_);
    const Size hitArea = size();
    if (!enabled_ || pressed_) setPicture(enabled_ ? pressedPicture_ : disabledPicture_);
    setSize(hitArea);
}

bool MenuItem::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !hits(touch.location)) return false;
    setPressed(true);
    return true;
}

void MenuItem::onTouchMoved(const Touch& touch) {
    setPressed(hits(touch.location));
}

void MenuItem::onTouchEnded(const Touch& touch) {
    setPressed(false);
    // Checked again, because the item may have been disabled since the touch began.
    if (enabled_ && hits(touch.location)) activate();
}

void MenuItem::onTouchCancelled(const Touch&) {
    setPressed(false);
}

}  // namespace engine
