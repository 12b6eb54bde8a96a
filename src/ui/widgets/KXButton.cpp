/*
 * Two buttons that play the click and then pass their tag to the selector. KXButton leaves touches
 * to a menu item inside it, while KXButtonExt handles them itself and chooses its picture from the
 * enabled and pressed flags.
 */
#include "ui/widgets/KXButton.h"

#include "core/Sound.h"

namespace cardhall {
namespace {

enum Tag { kFace = 10, kCaption = 11 };

}  // namespace

Look::Look(std::string_view name)
    : normal(name.ends_with(".png") ? std::string(name) : fmt::format("{}01.png", name)),
      pressed(name.ends_with(".png") ? std::string(name) : fmt::format("{}02.png", name)) {}

Look Look::withDisabled(std::string_view stem) {
    Look look(stem);
    look.disabled = fmt::format("{}03.png", stem);
    return look;
}

KXButton::KXButton(const Look& look, Selector selector, Size declared)
    : item_(add<MenuItem>({.tag = kFace, .z = 1}, look.normal)), selector_(std::move(selector)) {
    setAnchor(kCenter);
    initImages(look);
    // Settled before center() is used below, so that the picture lands in the middle of the final
    // size.
    setSize(declared == Size() ? item_.size() : declared);
    item_.setPosition(center());
    item_.onActivate({this, &KXButton::menuCallback});
}

void KXButton::initImages(const Look& look) {
    item_.setPictures(look.normal, look.pressed, look.disabled);
    hasDisabledLook_ = !look.disabled.empty();
}

void KXButton::setEnabled(bool enabled) {
    // Without a disabled picture the call is ignored and the button goes on working.
    if (hasDisabledLook_) item_.setEnabled(enabled);
}

void KXButton::menuCallback() {
    Sound::playGameEffect(Effect::Click);
    // The tag is read at the time of the tap, so one set after construction counts. Nothing here
    // touches the button after the selector has run.
    selector_(tag());
}

KXButtonExt::KXButtonExt(Size size, Look look, Selector selector)
    : Node(size),
      look_(std::move(look)),
      face_(add<Sprite>({.at = center(), .tag = kFace}, look_.normal)),
      selector_(std::move(selector)) {
    // Every look then has something to show while disabled.
    if (look_.disabled.empty()) look_.disabled = look_.pressed;
    setAnchor(kCenter);
    listenForTouches(kMenuPriority, Swallow::Yes);
}

void KXButtonExt::setText(std::string text, float fontSize, Color color, Point position, Point anchor) {
    replace<Label>({.at = position, .anchor = anchor, .tag = kCaption, .z = 1}, std::move(text), fontSize,
                   color);
}

void KXButtonExt::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Repaints the face. Disabling under a held finger also clears pressed_, so the release does
    // not fire.
    setPressed(pressed_);
}

void KXButtonExt::setPressed(bool pressed) {
    pressed_ = pressed && enabled_;
    const std::string& whileEnabled = pressed_ ? look_.pressed : look_.normal;
    face_.setPicture(enabled_ ? whileEnabled : look_.disabled);
}

bool KXButtonExt::onTouchBegan(const Touch& touch) {
    if (!isTouchInside(touch)) return false;
    setPressed(true);
    // Claimed even while disabled, when setPressed() leaves pressed_ false; the touch is swallowed
    // without effect.
    return true;
}

void KXButtonExt::onTouchEnded(const Touch& touch) {
    // Read before setPressed(false), which clears the flag.
    const bool fires = pressed_ && isTouchInside(touch);
    setPressed(false);
    if (!fires) return;
    Sound::playGameEffect(Effect::Click);
    selector_(tag());
}

}  // namespace cardhall
