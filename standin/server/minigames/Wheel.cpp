/*
 * Sells spins at a multiple of a set price; the ratio scales the cost and the prize but not the
 * chances. The gold is taken before the draw, and the slot drawn from the weights indexes
 * "lottery_config", so both lists must keep the same order.
 */
#include "server/minigames/Wheel.h"

namespace standin {
namespace {

constexpr std::array kRatios{1, 2, 5, 10};

}  // namespace

Wheel::Wheel(Context& context) : context_(context) {
    context.api.action(
        "Lottery", [this](const Call& call) { return spin(call.account.uid, call.params["ratio"].asInt()); });
}

Answer Wheel::spin(int uid, int ratio) {
    if (std::ranges::count(kRatios, ratio) == 0) return refuse("倍数无效");
    const std::int64_t cost = std::int64_t{ratio} * context_.setting("lottery_money").asInt();
    if (context_.wallets.gold(uid) < context_.setting("lottery_min_money").asInt() ||
        !context_.wallets.change(uid, Item::Gold, -cost)) {
        return refuse("金币不足");
    }

    const int slot = drawSlot();
    const JsonView prize = context_.setting("lottery_config")[slot];
    // A type outside this range wins nothing; the spin is still paid for and answered.
    if (const int type = prize[0].asInt(); type >= 0 && type <= static_cast<int>(Item::Times8Card)) {
        context_.wallets.award(uid, static_cast<Item>(type), std::int64_t{ratio} * prize[1].asInt());
    }
    context_.events.publish(BetPlaced{uid, Game::Wheel, static_cast<int>(cost)});

    Json::Value draw = context_.accounts.walletJson(uid);
    draw["id"] = slot;
    return draw;
}

int Wheel::drawSlot() {
    const JsonView weights = context_.setting("stand_in")["wheel_weights"];
    int total = 0;
    for (const JsonView weight : weights.items()) total += weight.asInt();

    int ticket = context_.random.between(1, total);
    // With weights 5, 3 and 2, a ticket of 6 falls to 1, then to -2, and gives slot 1. Tickets
    // start at 1, so a weight of 0 is not drawn.
    for (int slot = 0; slot < weights.size(); ++slot) {
        ticket -= weights[slot].asInt();
        if (ticket <= 0) return slot;
    }
    return 0;
}

}  // namespace standin
