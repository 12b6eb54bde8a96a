// Linked into every test program of the game: there a write to the wallet that does not say whose value it
// is ends the program, so that the next such writer shows. The game itself only logs it.
#include "core/model/WalletClock.h"

namespace {

const bool checksWriters = (cardhall::WalletClock::checkWriters(true), true);

}  // namespace
