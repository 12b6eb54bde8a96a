/// Diamonds for pretended money, and gold for diamonds.
#pragma once

#include "server/Context.h"

namespace standin {

/// Keeps the table `payments` (id, uid, yuan, diamonds, product, extra, time).
class Payments : public Feature {
public:
    explicit Payments(Context& context);

private:
    /// POST /pay {"uid", "skey", "amount", "product", "extra"} -> {"ret", "desc"}
    Answer pay(JsonView order);
    std::int64_t diamondsFor(int yuan, bool first) const;
    void mailFirstGift(int uid);
    Answer exchangeMoney(const Call& call);

    Context& context_;
};

}  // namespace standin
