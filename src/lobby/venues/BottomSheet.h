/// The base of the lobby's three menus: a wide panel that rises from below and closes on a tap above it.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

constexpr PopupStyle sheetStyle(int tag) {
    return {.tag = tag, .slide = Slide::FromBottom, .closesOnOutsideTap = true};
}

class BottomSheet : public Popup {
protected:
    /// `sunk` is how much of the panel stays below the window.
    BottomSheet(const PopupStyle& style, std::string_view title, float sunk)
        : Popup(style, "MyRes/Lobby/login-more.png"), sunk_(sunk) {
        panel().setAnchor(kBottom);
        panel().setPosition({width() / 2, -sunk});
        panel().add<Sprite>({.at = {panel().width() / 2, panel().height() - 50}}, title);
    }

    /// Where a window-wide list of cards stands on the panel.
    Point listPosition() const { return {(panel().width() - width()) / 2, 75}; }

    Point hiddenPosition() const override { return {width() / 2, -sunk_ - 480}; }

private:
    float sunk_;
};

}  // namespace cardhall
