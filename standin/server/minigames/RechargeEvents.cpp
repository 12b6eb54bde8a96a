#include "server/minigames/RechargeEvents.h"

namespace standin {
namespace {

constexpr int kNoDrawLeft = 302;

/// Equally likely. The index is the prize's type.
constexpr Amount kPrizes[] = {
    {Item::Gold, 20'000},  {Item::SwapCard, 2},   {Item::CompareBanCard, 2},
    {Item::Times4Card, 2}, {Item::Times8Card, 1}, {Item::KickCard, 2},
};

}  // namespace

RechargeEvents::RechargeEvents(Context& context) : context_(context) {
    context.db.script(R"(
        CREATE TABLE IF NOT EXISTS recharge_draws (
            uid INTEGER, period TEXT, paid INTEGER, drawn INTEGER, PRIMARY KEY (uid, period));
        CREATE TABLE IF NOT EXISTS doubled_payments (uid INTEGER, day INTEGER, PRIMARY KEY (uid, day)))");
    context.api.action("LotteryTimes", [this](const Call& call) {
        return object({{"lottery_times", drawsLeft(call.account.uid)}});
    });
    context.api.action("LotteryTimesGet", [this](const Call& call) { return draw(call.account.uid); });
    context.events.on<PaymentMade>([this](const PaymentMade& payment) { earnDraws(payment); });
    context.events.on<PaymentOffered>([this](const PaymentOffered& payment) { doubleOnceADay(payment); });
}

bool RechargeEvents::isRunning(const std::string& event) const {
    const std::string today = Clock::format(context_.clock.now(), "%Y-%m-%d");
    return context_.setting(event + "_begin").asText() <= today &&
           today <= context_.setting(event + "_end").asText();
}

void RechargeEvents::earnDraws(const PaymentMade& payment) {
    if (!isRunning("lottery_times")) return;
    context_.db.execute(
        "INSERT INTO recharge_draws VALUES (?, ?, ?, 0) ON CONFLICT DO UPDATE SET paid = paid + "
        "excluded.paid",
        payment.uid, drawPeriod(), payment.yuan);
}

int RechargeEvents::drawsLeft(int uid) const {
    if (!isRunning("lottery_times")) return 0;
    return static_cast<int>(
        context_.db.number("SELECT MAX(paid / ? - drawn, 0) FROM recharge_draws WHERE uid = ? AND period = ?",
                           context_.setting("lottery_times_rmb").asInt(), uid, drawPeriod()));
}

Answer RechargeEvents::draw(int uid) {
    if (drawsLeft(uid) == 0) return refuse(kNoDrawLeft, "没有抽奖次数");
    const int type = context_.random.between(0, std::size(kPrizes) - 1);
    const int count = context_.wallets.award(uid, kPrizes[type].item, kPrizes[type].count);
    context_.db.execute("UPDATE recharge_draws SET drawn = drawn + 1 WHERE uid = ? AND period = ?", uid,
                        drawPeriod());
    return object({{"lottery_times", drawsLeft(uid)}, {"type", type}, {"num", count}});
}

void RechargeEvents::doubleOnceADay(const PaymentOffered& payment) {
    if (context_.setting("pay_event_isopen").asInt() != 1 || !isRunning("pay_event")) return;
    if (payment.yuan < context_.setting("pay_event_min").asInt()) return;
    if (context_.db.execute("INSERT OR IGNORE INTO doubled_payments VALUES (?, ?)", payment.uid,
                            context_.clock.today()))
        payment.diamonds += payment.yuan;
}

}  // namespace standin
