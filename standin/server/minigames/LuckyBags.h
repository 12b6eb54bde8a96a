/// Gift codes, listed in the configuration. Every player may redeem each of them once.
#pragma once

#include "server/Context.h"

namespace standin {

/// Keeps the table `lucky_bags` (uid, code, gold, gold7, gold14, status, day, time).
class LuckyBags : public Feature {
public:
    explicit LuckyBags(Context& context);

private:
    Answer redeem(int uid, const std::string& code);
    Answer list(int uid) const;
    /// Pays what is due for the login days in a row, counted from the day on which a bag was redeemed.
    void payInstalments(const Account& account);

    Context& context_;
};

}  // namespace standin
