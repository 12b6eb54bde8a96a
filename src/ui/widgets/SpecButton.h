/// The button of scrolling lists: it lets the list see the touch too, and does not fire after a drag.
#pragma once

#include <optional>

#include "ui/Style.h"

namespace cardhall {

class SpecButton : public Sprite {
public:
    explicit SpecButton(std::string_view picture, Selector selector = {});

    void setSelector(Selector selector) { selector_ = std::move(selector); }
    /// Counts touches only inside this part of the window. A list's own clipping needs no such help.
    void setDisplayRect(const Rect& world) { displayRect_ = world; }
    /// Shows a press by taking this scale instead of darkening.
    void setMyScale(float scale) { pressScale_ = scale; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { showPressed(false); }

private:
    bool isOnButton(const Touch& touch) const;
    void showPressed(bool pressed);

    Selector selector_;
    Rect displayRect_{{}, windowSize()};
    std::optional<float> pressScale_;
};

inline SpecButton& addListButton(Node& row, const Place& place, std::string_view picture, Selector selector) {
    return row.add<SpecButton>(place, picture, std::move(selector));
}

}  // namespace cardhall
