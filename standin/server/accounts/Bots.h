/// The other players: two hundred accounts that the server plays itself.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "server/accounts/Accounts.h"
#include "server/base/Random.h"

namespace standin {

class Bots {
public:
    static constexpr int kFirstUid = 10'001, kCount = 200;

    /// Makes their accounts at the first start; the population is the same everywhere.
    Bots(Accounts& accounts, Wallets& wallets, Random& random);

    static bool isBot(int uid) { return uid >= kFirstUid && uid < kFirstUid + kCount; }
    /// For a line of chat or a red packet, which even a busy bot can send.
    int any() { return random_.between(kFirstUid, kFirstUid + kCount - 1); }

    /// Takes a free bot with that much gold for a seat or a bank, where no other game can spend it. If none
    /// has, a free one is given it. Nothing when all are busy.
    std::optional<int> hire(int leastGold, int mostGold = kLargestAmount);
    void release(int uid) { busy_.erase(uid); }
    /// Takes back one that was released.
    void retake(int uid) { busy_.insert(uid); }
    bool isBusy(int uid) const { return busy_.contains(uid); }
    /// Of what a game holds, which an undone step takes back to `before`: those hired since go back, and
    /// those let go since are taken again. Players among them are passed over.
    void putBack(const std::vector<int>& held, const std::vector<int>& before);

private:
    Wallets& wallets_;
    Random& random_;
    std::set<int> busy_;
};

}  // namespace standin
