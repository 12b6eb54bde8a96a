/// A title over a wrapped text, hanging down from its origin and as tall as the text needs.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class DynamicBox : public Node {
public:
    DynamicBox(std::string title, std::string body, float width);

    int getTotalHeight() const { return totalHeight_; }

private:
    int totalHeight_;
};

/// The same in a frame that grows with it; the sprite itself is the frame's top.
class DynamicFrame : public Sprite {
public:
    DynamicFrame(std::string title, std::string body);

    /// Of what hangs below the top.
    int getTotalHeight() const { return totalHeight_; }

private:
    int totalHeight_;
};

}  // namespace cardhall
