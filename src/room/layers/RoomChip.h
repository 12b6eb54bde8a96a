/// The chips on the table: they fly from the seats into the pot, and from there to the winner.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class RoomChip : public Layer {
public:
    /// In place of a position: the chip lies in the pot at once.
    static constexpr int kFromNowhere = -1;

    /// The largest chip that is not above the amount, or else the smallest.
    static int getFormatChip(int amount);

    void sendBet(int position, int amount, float delay);
    /// The heap stays in front of the winner for 8 s.
    void sendWinBet(int position);
    void removeAllChips();

private:
    int count_ = 0;
};

}  // namespace cardhall
