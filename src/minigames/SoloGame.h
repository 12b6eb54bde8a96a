/// What the screens of the prize wheel and the slot machine share: the wallet header, its three buttons,
/// the rules pop-up and the way back to the lobby.
#pragma once

#include "ui/effects/CommonTip.h"
#include "ui/shapes/Popup.h"
#include "ui/shapes/WalletBar.h"

namespace cardhall {

class SoloGame : public Layer {
public:
    /// Rewrites the header from the model.
    void updateInfo() { wallet_->refresh(); }

protected:
    struct Setup {
        const char* name;  ///< as the host is told it
        const char* sheet;
        const char* background;
        /// From the window's top-right corner.
        Point backButton, rechargeButton;
    };

    explicit SoloGame(const Setup& setup);

    CommonTip& effects() const { return *effects_; }

    /// Why the player cannot leave just now; empty when nothing holds them.
    virtual std::string_view reasonToStay() const = 0;
    virtual void showRules() const = 0;

    bool onBackKey() override;

private:
    void addHeader(const Setup& setup);
    void leave() const;

    CommonTip* effects_;
    WalletBar* wallet_;
};

/// A page of rules. Only its cross closes it.
class RulesDialog : public Popup {
public:
    RulesDialog(int tag, std::string_view rules);
};

}  // namespace cardhall
