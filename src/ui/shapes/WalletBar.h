/// The row of the player's gold, diamonds, vouchers and prop cards along the bottom of a tabbed screen.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// Its origin is the left end of the row's centre line.
class WalletBar : public Node {
public:
    WalletBar();

    void refresh();
    void refreshEvery(float seconds) { schedule(&WalletBar::refresh, seconds); }
};

}  // namespace cardhall
