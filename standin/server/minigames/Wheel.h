/// The prize wheel. Its prizes are "lottery_config", and their chances "wheel_weights".
#pragma once

#include "server/Context.h"

namespace standin {

class Wheel : public Feature {
public:
    explicit Wheel(Context& context);

private:
    Answer spin(int uid, int ratio);
    int drawSlot();

    Context& context_;
};

}  // namespace standin
