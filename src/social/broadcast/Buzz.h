/// The broadcast bar at the top of most screens: a ticker of the world's lines, and an input for one's own.
#pragma once

#include "core/model/BuzzModel.h"
#include "ui/Style.h"

namespace cardhall {

class TextField;

/// 708 x 170, of which the top 48 show. Screens place it by its top centre.
class Buzz : public Layer {
public:
    Buzz();

protected:
    // While the input is open the bar takes every touch.
    bool onTouchBegan(const Touch& touch) override;

private:
    void rotate();
    void queueMarqueeLine();
    Node& addLine(const BuzzModel& line, int tag, float y);
    void slideEnded();
    void updateMoveLeft();

    void speakCallback();
    void textCallBack();
    void switchContent(bool toInput);
    void showList();

    Node* strip_;
    Node* ticker_;
    TextField* input_;
    bool inputOpen_ = false;
    bool moving_ = false;  ///< a line slides in, rests or scrolls
    int lineWidth_ = 0;
    int marqueeIndex_ = 0;
};

}  // namespace cardhall
