#include "core/model/WalletClock.h"

namespace cardhall {

bool WalletClock::admits() {
    if (!answer_) {
        arrived_ = now();
        return true;
    }
    // An answer may write several members; its first write has made it the wallet's value.
    if (answer_->sent < arrived_ && answer_->arrived != arrived_) return false;
    arrived_ = answer_->arrived;
    return true;
}

}  // namespace cardhall
