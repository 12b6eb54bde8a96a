/// A line that keeps within its room whatever it is given to show, as an amount does beside a button.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// Scales a node down, evenly and about its anchor, until it is no wider than `width`; never up.
void shrinkToWidth(Node& node, float width);

/// Shrinks to its room at every change of text, so that a long text keeps its words, its font and its
/// place, and ends where the room does instead of running under what follows it.
class FitLabel : public Label {
public:
    FitLabel(std::string text, float fontSize, float room, Color color = kWhite);

protected:
    void textChanged() override;

private:
    float room_;
};

}  // namespace cardhall
