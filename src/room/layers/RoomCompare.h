/// The bombs over the opponents, from whom one is chosen for a compare.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// Reports the chosen position. It swallows every other touch: the only other way out is the time-out.
class RoomCompare : public Layer {
public:
    static constexpr int kTag = 224;

    explicit RoomCompare(Selector chosen);

    void showCompare(int position);

protected:
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void compareCallback(int tag);

    Selector chosen_;
};

}  // namespace cardhall
