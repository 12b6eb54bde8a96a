/// The chat room of a banker game. The player's own line shows when the server has sent it back.
#pragma once

#include "banker/BankerGame.h"
#include "engine/widgets/EditBox.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

class BankerChat : public Popup {
public:
    explicit BankerChat(const BankerGame& game);

    /// Shows the history anew.
    void initChat();

private:
    void sendCallback();

    const BankerGame& game_;
    EditBox& input_;
};

}  // namespace cardhall
