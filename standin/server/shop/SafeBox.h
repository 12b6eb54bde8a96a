/// Chests of gold, which their owner takes back or gives away under a password, and direct transfers.
#pragma once

#include "server/Context.h"

namespace standin {

/// Keeps the table `chests` (id, seq, owner, gold, password, status, misses, opened). The password cannot be
/// hashed, because the owner's list shows it.
class SafeBox : public Feature {
public:
    /// So many wrong passwords lock a chest against everyone but its owner.
    static constexpr int kAllowedMisses = 5;

    explicit SafeBox(Context& context);

private:
    Answer create(const Call& call);
    Answer list(const Call& call);
    Answer setPassword(const Call& call);
    Answer takeOut(int uid, const std::string& seq);
    Answer openWithKey(int uid, const std::string& seq, const std::string& password);
    Answer transfer(const Call& call);

    std::string unusedSeq() const;
    Answer payout(int uid, int gold) const;

    Context& context_;
};

}  // namespace standin
