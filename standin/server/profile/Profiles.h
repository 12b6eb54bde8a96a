/// Looking at a player, editing the own profile, and giving gifts and cars.
#pragma once

#include "server/Context.h"

namespace standin {

class Profiles : public Feature {
public:
    explicit Profiles(Context& context);

private:
    Answer describe(const Call& call) const;
    Answer modify(const Call& call);
    Answer sendGift(const Call& call);
    Answer sendCar(const Call& call);
    Answer chooseCar(const Call& call);

    Context& context_;
};

}  // namespace standin
