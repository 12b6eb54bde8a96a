/// Giving a gift, which the player card and the card table both do.
#pragma once

#include "server/Context.h"

namespace standin {

enum class GiftOutcome { Given, NoSuchGift, DiamondsShort, GoldShort };

/// Takes the price, counts the gift, pays the receiver a tenth of its worth in gold and publishes GiftSent.
GiftOutcome giveGift(Context& context, int from, int to, int gift);

// The two halves, for a gift that waits to be accepted.
GiftOutcome payForGift(Context& context, int from, int gift);
/// Returns the receiver's gold.
int receiveGift(Context& context, int from, int to, int gift);
/// Undoes payForGift.
void refundGift(Context& context, int from, int gift);

}  // namespace standin
