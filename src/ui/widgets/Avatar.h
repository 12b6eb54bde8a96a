/// A player's masked and framed picture, which opens that player's card when tapped.
#pragma once

#include "ui/shapes/Request.h"

namespace cardhall {

/// Asks for the player's record and opens the card, unless `owner` has gone by then.
void openPlayerCard(Node& owner, int uid, RequestStyle style = kNoSpinner);

class Avatar : public Node {
public:
    /// Centre-anchored. With uid 0 it is only a picture.
    Avatar(int uid, int sex, std::string_view mask, std::string_view box, Size size);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { highlight_.setVisible(false); }

private:
    bool isTouchAvatar(const Touch& touch) const;

    int uid_;
    Sprite& highlight_;
};

}  // namespace cardhall
