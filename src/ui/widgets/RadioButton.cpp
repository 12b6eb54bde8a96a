/*
 * Keeps a status of 0 or 1, shows the picture that belongs to it and reports it after each tap.
 */
#include "ui/widgets/RadioButton.h"

#include "core/Sound.h"

namespace cardhall {

RadioButton::RadioButton(Size size, std::string frame0, std::string frame1, int status, Selector selector)
    : Node(size),
      frames_{std::move(frame0), std::move(frame1)},
      item_(add<MenuItem>({.at = center(), .tag = 10, .z = 1}, frames_[0])),
      selector_(std::move(selector)) {
    setAnchor(kCenter);
    setStatus(status);
    item_.onActivate({this, &RadioButton::clicked});
}

void RadioButton::setStatus(int status) {
    // Any value but 0 counts as 1, which keeps it a valid index into frames_.
    status_ = status == 0 ? 0 : 1;
    // While pressed, the item shows the other status's picture.
    item_.setPictures(frames_[status_], frames_[1 - status_]);
}

void RadioButton::clicked() {
    // Under SetByOwner the selector gets the unchanged status, and the owner has to call
    // setStatus().
    if (type_ == Type::TogglesItself) setStatus(1 - status_);
    Sound::playGameEffect(Effect::Click);
    selector_(status_);
}

}  // namespace cardhall
