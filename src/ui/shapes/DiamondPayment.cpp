/*
 * Fills an order from the model as it stands at the call, so `payPos` must be set beforehand; the
 * diamond count serves as the amount too.
 */
#include "ui/shapes/DiamondPayment.h"

#include <fmt/format.h>

#include "core/GameModel.h"
#include "core/Host.h"

namespace cardhall {

void payForDiamonds(int diamonds) {
    const GameModel& me = model();
    host().pay({.type = 0,
                .uid = std::to_string(me.uid),
                .product = fmt::format("{} 钻石", diamonds),
                .amount = diamonds,
                .extra = fmt::format("pos={}#uid={}#ch={}", me.payPos, me.uid, me.channel_id),
                .skey = me.skey});
}

}  // namespace cardhall
