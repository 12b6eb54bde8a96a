/// The page that lists the player's lucky bags, and how far each has paid out.
#pragma once

#include "net/Reply.h"
#include "ui/Style.h"

namespace cardhall {

class MyLuckybag : public Layer {
public:
    MyLuckybag();

private:
    void showList(const Reply& reply);
};

}  // namespace cardhall
