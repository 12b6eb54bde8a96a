#include "server/profile/Gifts.h"

namespace standin {
namespace {

constexpr int kReceiverPercent = 10;

}  // namespace

GiftOutcome giveGift(Context& context, int from, int to, int gift) {
    const GiftOutcome outcome = payForGift(context, from, gift);
    if (outcome == GiftOutcome::Given) receiveGift(context, from, to, gift);
    return outcome;
}

GiftOutcome payForGift(Context& context, int from, int gift) {
    if (gift < 1 || gift > kGiftCount) return GiftOutcome::NoSuchGift;
    const JsonView price = context.setting("gifts")[gift - 1];
    const std::int64_t diamonds = price["rmb"].asInt(), gold = price["money"].asInt();
    if (diamonds > 0 && !context.wallets.change(from, Item::Diamonds, -diamonds))
        return GiftOutcome::DiamondsShort;
    if (diamonds <= 0 && !context.wallets.change(from, Item::Gold, -gold)) return GiftOutcome::GoldShort;
    return GiftOutcome::Given;
}

int receiveGift(Context& context, int from, int to, int gift) {
    const std::int64_t gold = context.setting("gifts")[gift - 1]["money"].asInt();
    context.accounts.update(to, [gift](Account& account) { ++account.gifts[gift - 1]; });
    const int paid = context.wallets.award(to, Item::Gold, gold * kReceiverPercent / 100);
    context.events.publish(GiftSent{from, to, gift});
    return paid;
}

}  // namespace standin
