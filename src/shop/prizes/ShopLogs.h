/// The records screen's two lists, as the prize exchange has them.
#pragma once

#include "social/records/Logs.h"

namespace cardhall {

using RewardLogShop = RewardLogMsg;

/// The recharges in small print. No screen shows it.
class PayLogShop : public PayLogMsg {
public:
    PayLogShop()
        : PayLogMsg({.page = {800, 350},
                     .view = {800, 330},
                     .row = {800, 40},
                     .fontSize = 20,
                     .line = {40, 20},
                     .emptyNote = windowCenter()}) {}
};

}  // namespace cardhall
