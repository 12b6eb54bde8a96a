/// A feedback form the size of the message centre's pages. No tab shows it at present.
#pragma once

#include "ui/widgets/TextField.h"

namespace cardhall {

class ContactMsg : public Layer {
public:
    ContactMsg();

private:
    void send();

    TextField* field_;
};

}  // namespace cardhall
