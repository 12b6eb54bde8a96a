/// The pop-up of one prop: it explains the prop, buys missing cards with diamonds, and plays it.
#pragma once

#include "core/Catalog.h"
#include "net/Reply.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

class KXTab;

class PropPopup : public Popup {
public:
    /// For the swap, the compare ban, the 4x or the 8x card.
    static PropPopup& start(PropType type) { return open<PropPopup>(type); }

    // The room passes the table's answers on; they concern only pop-ups that are open.

    /// The own seat's wallet has arrived, so a prop that was just bought can be played.
    static void walletArrived();
    /// The table's verdict on a prop that the own seat asked to play.
    static void played(PropType type, bool failed);

    explicit PropPopup(PropType type);

private:
    static PropPopup* findOpen(PropType type);

    void addCards();
    void refresh();
    bool hasEnoughCards() const;
    void confirm();
    void buy();
    void bought(const Reply& reply);
    void purchaseFailed();
    void endPurchase();
    void sendRequest();

    PropType type_;
    KXButton* ok_;
    KXTab* cards_ = nullptr;  ///< the swap's alone
    bool awaitingWallet_ = false;
    int ownedBeforePurchase_ = 0;
};

}  // namespace cardhall
