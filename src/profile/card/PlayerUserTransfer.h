/// The player card's tab for giving gold.
#pragma once

#include "shop/GoldTransfer.h"

namespace cardhall {

class PlayerUserTransfer : public Layer {
public:
    /// Begins by asking for the receiver's id, a step that an owner who knows the receiver skips.
    PlayerUserTransfer();

    /// Asks for the amount.
    void showTwo(const TransferReceiver& receiver);

private:
    void showOne();

    Node& form_;
};

}  // namespace cardhall
