/// The rules of dragon-tiger or of fish-prawn-crab. Only its cross closes it.
#pragma once

#include "banker/BankerGame.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

class BankerHelp : public Popup {
public:
    explicit BankerHelp(const BankerGame& game) : Popup({.tag = game.tags.help}, commonPicture("bg3.png")) {
        const auto [w, h] = panel().size();
        addTitle("help-tip.png", kTitle);
        panel().add<Label>({.at = {40, h - 100}, .anchor = kTopLeft}, std::string(game.rules), 28, kWhite,
                           leftBox(w - 80));
        addCloseButton(kClose);
    }

private:
    enum Tag { kTitle = 9, kClose = 22 };
};

}  // namespace cardhall
