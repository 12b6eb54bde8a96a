/// The face picker of the ten-thousand-player room's chat. The game has no message for a face, so none is
/// sent.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class WanrenChatFace : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 705, .dim = 0, .slide = Slide::None};

    WanrenChatFace();

protected:
    void onTouchEnded(const Touch& touch) override;

private:
    void fillRow(Node& row, int index);
    void pick();
};

}  // namespace cardhall
