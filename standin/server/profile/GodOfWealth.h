/// A free gift of gold, once in each of four times of day.
#pragma once

#include "server/Context.h"

namespace standin {

class GodOfWealth : public Feature {
public:
    explicit GodOfWealth(Context& context);

private:
    bool hasVisited(int uid, int slot) const;
    Json::Value listSlots(int uid) const;
    Answer visit(int uid);

    Context& context_;
};

}  // namespace standin
