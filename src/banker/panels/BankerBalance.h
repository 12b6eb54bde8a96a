/// The window that sums a round up: the banker's result, the player's own and the biggest winner.
#pragma once

#include "banker/BankerGame.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

/// What the banker gained; negative for a loss.
int bankerResult(const BankerRoomState& room);
/// What the player gained beyond the stake, or as the banker.
int ownResult(const BankerRoomState& room);

class BankerBalance : public Popup {
public:
    explicit BankerBalance(const BankerGame& game);

private:
    void addRow(float y, std::string name, int amount);
};

}  // namespace cardhall
