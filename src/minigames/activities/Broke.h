/// Bankruptcy relief: free gold, a few times a day, for a player who has run out.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class Broke : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1805};

    static Broke& startBroke() { return open<Broke>(); }
    void stopBroke() { close(); }

    Broke();

protected:
    /// A touch outside the panel closes it as soon as it begins.
    bool onTouchBegan(const Touch& touch) override;

private:
    void showOffer(int claimsLeft);
    void addText(std::string text, float belowTop, float fontSize, float margins);
    void claim();
    void topUp();

    KXButton& claim_;
};

}  // namespace cardhall
