#include "server/profile/Gifts.h"

namespace standin {
namespace {

constexpr int kReceiverPercent = 10;

}  // namespace

GiftOutcome giveGift(Context& context, int from, int to, int gift) {
    if (gift < 1 || gift > kGiftCount) return GiftOutcome::NoSuchGift;
    const JsonView price = context.setting("gifts")[gift - 1];
    const std::int64_t diamonds = price["rmb"].asInt(), gold = price["money"].asInt();
    if (diamonds > 0 && !context.wallets.change(from, Item::Diamonds, -diamonds))
        return GiftOutcome::DiamondsShort;
    if (diamonds <= 0 && !context.wallets.change(from, Item::Gold, -gold)) return GiftOutcome::GoldShort;

    context.accounts.update(to, [gift](Account& account) { ++account.gifts[gift - 1]; });
    context.wallets.award(to, Item::Gold, gold * kReceiverPercent / 100);
    context.events.publish(GiftSent{from, to, gift});
    return GiftOutcome::Given;
}

}  // namespace standin
