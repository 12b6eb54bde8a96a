/// A label that counts its number towards a target in about a second.
#pragma once

#include <cstdint>

#include "ui/Style.h"

namespace cardhall {

class ExtLabel : public Label {
public:
    using Label::Label;

    void setDynamicValue(int target);

private:
    std::int64_t shownValue() const;
    void updateDynamicValue();

    std::int64_t target_ = 0;
    std::int64_t step_ = 0;
};

}  // namespace cardhall
