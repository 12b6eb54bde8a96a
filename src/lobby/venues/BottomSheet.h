/// The base of the lobby's three menus: a wide panel that rises from below and closes on a tap above it.
#pragma once

#include "lobby/venues/VenueCards.h"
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

    /// A sideways list of cards above the foot of the panel, `cardsInView` of them side by side. It spans the
    /// part of the panel that the window shows, and its cards are spaced by that part: in a window wider than
    /// the panel they stay on it, as many in view as in a window of the panel's width.
    Node& addCards(std::vector<VenueCard> cards, float cardsInView, const Selector& chosen);

    Point hiddenPosition() const override { return {width() / 2, -sunk_ - 480}; }

private:
    float sunk_;
};

}  // namespace cardhall
