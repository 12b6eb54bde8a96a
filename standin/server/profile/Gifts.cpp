/*
 * Charges the giver, then counts the gift for the receiver and pays out a share in gold.
 * giveGift() does both at once; otherwise payForGift() comes first, followed by receiveGift() or
 * refundGift(). Those two do not check the gift number and rely on payForGift() having done so.
 */
#include "server/profile/Gifts.h"

namespace standin {
namespace {

constexpr int kReceiverPercent = 10;

Amount priceOf(Context& context, int gift) {
    // Gifts are numbered from 1, the setting's list from 0. A price in diamonds takes precedence
    // over one in gold.
    const JsonView price = context.setting("gifts")[gift - 1];
    const int diamonds = price["rmb"].asInt();
    return diamonds > 0 ? Amount{Item::Diamonds, diamonds} : Amount{Item::Gold, price["money"].asInt()};
}

}  // namespace

GiftOutcome giveGift(Context& context, int from, int to, int gift) {
    const GiftOutcome outcome = payForGift(context, from, gift);
    if (outcome == GiftOutcome::Given) receiveGift(context, from, to, gift);
    return outcome;
}

GiftOutcome payForGift(Context& context, int from, int gift) {
    if (gift < 1 || gift > kGiftCount) return GiftOutcome::NoSuchGift;
    const Amount price = priceOf(context, gift);
    if (context.wallets.change(from, price.item, -price.count)) return GiftOutcome::Given;
    return price.item == Item::Gold ? GiftOutcome::GoldShort : GiftOutcome::DiamondsShort;
}

void refundGift(Context& context, int from, int gift) {
    const Amount price = priceOf(context, gift);
    context.wallets.award(from, price.item, price.count);
}

int receiveGift(Context& context, int from, int to, int gift) {
    const std::int64_t gold = context.setting("gifts")[gift - 1]["money"].asInt();
    context.accounts.update(to, [gift](Account& account) { ++account.gifts[gift - 1]; });
    // Reckoned from the gold value even if the giver paid diamonds, and rounded down: 25 gold
    // gives 2.
    const int paid = context.wallets.award(to, Item::Gold, gold * kReceiverPercent / 100);
    context.events.publish(GiftSent{from, to, gift});
    return paid;
}

}  // namespace standin
