/// Opens another player's chest with its id, its password and a key.
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/effects/CommonTip.h"

namespace cardhall {

class RankChest : public Layer {
public:
    RankChest();

private:
    void open();
    void showKeys();

    EditBox& seq_;
    EditBox& password_;
    Label& keys_;
    CommonTip& effects_;
};

}  // namespace cardhall
