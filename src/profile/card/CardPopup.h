/// The tabbed pop-up about one player, which the player card and the card table's player pop-up both are.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class CardPopup : public Popup {
protected:
    enum class Tab { Info = 1, Cars, Transfer };

    /// Has the tabs up to `last`. The constructor of a card ends by showing the first.
    CardPopup(const PopupStyle& style, std::string_view panelPicture, Tab last);

    /// Builds the tab's page anew.
    void tabCallback(NodeTag tab);
    /// The page is empty, and its origin is the panel's bottom-left corner.
    virtual void fillPage(Node& page, Tab tab) = 0;

private:
    Weak<Node> page_;
};

}  // namespace cardhall
