/// Taking the player to a card table that the gold allows, or offering more gold. Every venue list has one.
#pragma once

#include <optional>

#include "ui/Ui.h"

namespace cardhall {

/// How a list words its offer to a player with neither gold nor diamonds.
struct OfferStyle {
    enum class Wording { Short, Long };

    Wording forLevel = Wording::Short;
    Wording forQuickStart = Wording::Short;  ///< the long one comes in the plain dialog
    std::optional<int> payPos;               ///< set when a chosen level leads to the offer
};

class VenueChooser : public Mortal {
public:
    explicit VenueChooser(const OfferStyle& style = {}) : style_(style) {}

    void goTalbe(int level);
    /// Quick start: the highest of the three ordinary venues that the gold allows.
    void goFitTable();

private:
    int price() const { return gameConfig()["fast_buy"][chosen_].asInt(); }
    void offerGold(OfferStyle::Wording wording, bool plainDialog, Selector answer) const;
    void addMoneyCallback1(int answer) const;
    void addMoneyCallback2(int answer);

    OfferStyle style_;
    int chosen_ = 0;
};

/// The entertainment games, each of which the configuration can close.
void enterPrizeWheel();
void enterSlotMachine();
void sayVenueIsClosed();

}  // namespace cardhall
