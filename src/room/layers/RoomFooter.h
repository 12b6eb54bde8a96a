/// The tip at the foot of the table, which changes every 10 s and carries on from one visit to the next.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class RoomFooter : public Layer {
public:
    RoomFooter();

    void setTipVisible(bool visible) { tip_.setVisible(visible); }
    bool isTipVisible() const { return tip_.isVisible(); }

private:
    void update();
    void showTip();

    Label& tip_;
};

}  // namespace cardhall
