/// The bar at the top of the table with the current bet, the pot and the round.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// In figures up to `longest`, and above that in whole 万.
std::string stakeText(int amount, int longest = 99'999);

class RoomInfo : public Layer {
public:
    RoomInfo();

    /// Shown with the next round.
    void setMaxRound(int rounds) { maxRound_ = rounds; }
    void setCurRound(int round);
    void setCurBet(int bet) { curBet_->setText(stakeText(bet, 299'999)); }
    void setTotalBet(int pot) { totalBet_->setText(stakeText(pot)); }

private:
    Label* curBet_;
    Label* totalBet_;
    Label* round_;
    int maxRound_ = 0;
};

}  // namespace cardhall
