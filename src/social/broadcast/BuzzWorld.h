/// The panel's first page: the latest broadcast lines, and an input for one's own.
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/Style.h"

namespace cardhall {

class BuzzWorld : public Layer {
public:
    BuzzWorld();

    /// Shows the history as it is now.
    void initChat();

private:
    void sendCallback();

    EditBox* input_;
};

}  // namespace cardhall
