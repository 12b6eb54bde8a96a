/// Gives gold to another player in two steps: finding the player by id, then entering the amount.
#pragma once

#include "shop/GoldTransfer.h"

namespace cardhall {

class TransferChest : public Layer {
public:
    TransferChest();

private:
    /// Clears the form away, and brings the gold line up to date.
    void beginStep();
    void showOne();
    void showTwo(const TransferReceiver& receiver);
    void lookUp(const std::string& typed);
    void transferred();

    Label& gold_;
    Node& form_;
    std::string typedId_;
};

}  // namespace cardhall
