/// The two timed events that reward recharging: the draws, and the doubled diamonds.
#pragma once

#include "server/Context.h"

namespace standin {

/// Keeps the tables `recharge_draws` (uid, period, paid, drawn) and `doubled_payments` (uid, day).
class RechargeEvents : public Feature {
public:
    explicit RechargeEvents(Context& context);

private:
    /// Whether today lies between the settings `event` + "_begin" and "_end", both included.
    bool isRunning(const std::string& event) const;

    /// Draws belong to the period in which they were earned, which is known by its first day.
    std::string drawPeriod() const { return context_.setting("lottery_times_begin").asText(); }
    void earnDraws(const PaymentMade& payment);
    int drawsLeft(int uid) const;
    Answer draw(int uid);

    /// The first payment of a day that is large enough.
    void doubleOnceADay(const PaymentOffered& payment);

    Context& context_;
};

}  // namespace standin
