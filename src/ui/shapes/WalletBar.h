/// The row of the player's gold, diamonds, vouchers and prop cards along the bottom of a tabbed screen.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// Its origin is the left end of the row's centre line. A figure of any length ends before the next icon,
/// and the last before `end`, where whatever follows the row begins.
class WalletBar : public Node {
public:
    explicit WalletBar(float end);

    void refresh();
    void refreshEvery(float seconds) { schedule(&WalletBar::refresh, seconds); }
};

}  // namespace cardhall
