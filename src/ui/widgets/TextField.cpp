/*
 * Keeps what was entered apart from what the label shows, so that the placeholder can fill an
 * empty field; insertion and erasure both go through setStr(), which updates the two together.
 */
#include "ui/widgets/TextField.h"

#include "engine/base/Utf8.h"

namespace cardhall {

TextField::TextField(std::string placeholder, float fontSize, std::size_t maxBytes)
    : Label("", fontSize), placeholder_(std::move(placeholder)), maxBytes_(maxBytes) {
    setStr("");
}

void TextField::setStr(std::string text) {
    entered_ = std::move(text);
    setText(entered_.empty() ? placeholder_ : entered_);
    // A colour from setInk() shows from the next setStr() on.
    setColor(entered_.empty() ? Color{190, 190, 190} : ink_);
}

void TextField::openIME() {
    textInput().openStrip({.placeholder = placeholder_,
                           .inserted = {this, &TextField::insert},
                           .erased = {this, &TextField::erase},
                           .cancelled = {this, &TextField::closeIME},
                           .tapAway = tapAway_});
}

void TextField::closeIME() {
    textInput().close();
    selector_(0);
}

void TextField::insert(const std::string& text) {
    // The limit is tested before appending: at maxBytes 10, a field of 9 bytes takes 5 more and
    // ends at 14.
    if (!text.starts_with('\n') && entered_.size() < maxBytes_) setStr(entered_ + text);
    closeIME();
}

void TextField::erase() {
    if (!entered_.empty()) setStr(std::string(utf8::cutToBytes(entered_, entered_.size() - 1)));
}

}  // namespace cardhall
