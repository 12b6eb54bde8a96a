/// Prizes for vouchers, which every hand won at a card table earns.
/// Nothing is delivered, so the mobile number is checked and then forgotten.
#pragma once

#include "server/Context.h"

namespace standin {

/// Keeps the table `prizes` (id, uid, name, vouchers, time).
class Prizes : public Feature {
public:
    explicit Prizes(Context& context);

private:
    Answer exchange(const Call& call);
    Answer list(int uid) const;

    Context& context_;
};

}  // namespace standin
