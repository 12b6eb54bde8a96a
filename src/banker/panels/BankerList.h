/// The queue of applicants for the bank, which the player joins or leaves here.
#pragma once

#include "banker/BankerGame.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

/// It changes only when the server sends the next queue.
class BankerList : public Popup {
public:
    explicit BankerList(const BankerGame& game);

    void updateBankerList();
    /// The one-tap top-up, for the answer of a question: 1 buys the game's usual number of diamonds.
    void addMoneyCallback2(int answer) const;

private:
    void apply();

    const BankerGame& game_;
    const BankerRoomState& room_;
};

}  // namespace cardhall
