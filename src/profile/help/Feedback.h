/// The two pages on which the player writes to the customer service and reads its answers.
#pragma once

#include "ui/widgets/TextField.h"

namespace cardhall {

class ContactHelp : public Layer {
public:
    explicit ContactHelp(Size size);

private:
    void submit();

    TextField& input_;
};

class ContactLogHelp : public Layer {
public:
    explicit ContactLogHelp(Size size);
};

}  // namespace cardhall
