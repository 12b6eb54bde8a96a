/// Five seconds in which to cancel an automatic login. It reports 1 when they run out and 0 on a cancel.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class PreAutoLogin : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = -1, .z = 0, .dim = 50, .slide = Slide::None};

    PreAutoLogin();

protected:
    /// A touch outside the panel removes the dialog without a report.
    bool onTouchBegan(const Touch& touch) override;

private:
    void update();
    void updatePoint();
    void showSeconds();

    int secondsLeft_ = 5;
    int brightDot_ = 0;
};

}  // namespace cardhall
