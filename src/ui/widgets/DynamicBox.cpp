/*
 * Both classes stack a title and a text downwards from y = 0 and keep a total height taken from
 * the finished labels, since the wrapped text's height is known only once it is built.
 */
#include "ui/widgets/DynamicBox.h"

namespace cardhall {

DynamicBox::DynamicBox(std::string title, std::string body, float width) {
    const auto& heading = add<Label>({.at = {10, 0}, .anchor = kTopLeft}, std::move(title), 28, kYellow);
    // The text starts 10 from the left and wraps at 40 less than the width, which leaves 30 on the
    // right.
    const auto& text = add<Label>({.at = {10, -heading.height() / 2 - 20}, .anchor = kTopLeft},
                                  std::move(body), 26, kWhite, leftBox(width - 40));
    totalHeight_ = static_cast<int>(text.height() + 20 + heading.height());
}

DynamicFrame::DynamicFrame(std::string title, std::string body) : Sprite("MyRes/Common/Notice/frame_up.png") {
    // Children at y = 0 with a top anchor hang from the bottom edge of this sprite.
    const float x = width() / 2;
    auto& middle = add<Sprite>({.at = {x, 0}, .anchor = kTop}, "MyRes/Common/Notice/frame_middle.png");
    const auto& heading = add<Label>({.at = {x, 0}, .anchor = kTop}, std::move(title), 30);
    const auto& text = add<Label>({.at = {x, -heading.height()}, .anchor = kTop}, std::move(body), 28, kWhite,
                                  leftBox(width() - 40));
    const float inside = heading.height() + text.height();
    // Stretched only now that both labels are measured: a heading of 36 and a text of 164 make it
    // 200 high, and the bottom piece then starts at -200.
    middle.scaleToFill({middle.width(), inside});
    const auto& bottom =
        add<Sprite>({.at = {x, -inside}, .anchor = kTop}, "MyRes/Common/Notice/frame_down.png");
    totalHeight_ = static_cast<int>(inside + bottom.height());
    logDebug("m_width = {:.2f}", width());
}

}  // namespace cardhall
