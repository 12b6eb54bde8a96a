/*
 * Scales a label down to a fixed room, once when it is built and again after each change of its
 * text.
 */
#include "ui/widgets/FitLabel.h"

namespace cardhall {

void shrinkToWidth(Node& node, float width) {
    // A width of 200 in a room of 150 gives 0.75. Setting 1 otherwise restores the size after a
    // long text, and replaces any scale set from outside.
    node.setScale(node.width() > width ? width / node.width() : 1);
}

FitLabel::FitLabel(std::string text, float fontSize, float room, Color color)
    : Label(std::move(text), fontSize, color), room_(room) {
    shrinkToWidth(*this, room_);
}

void FitLabel::textChanged() {
    Label::textChanged();
    shrinkToWidth(*this, room_);
}

}  // namespace cardhall
