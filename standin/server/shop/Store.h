/// Props and cars for diamonds, and the list of a player's payments.
#pragma once

#include "server/Context.h"

namespace standin {

class Store : public Feature {
public:
    explicit Store(Context& context);

private:
    Answer buyProp(int uid, int id);
    Answer buyCar(int uid, int id);
    Answer listPayments(int uid) const;
    JsonView cars() const { return context_.setting("stand_in")["cars"]; }

    Context& context_;
};

}  // namespace standin
