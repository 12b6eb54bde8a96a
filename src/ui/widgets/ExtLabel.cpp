/*
 * Counts from the number now on the label to the target in timed steps, reading the label's own
 * text back each time.
 */
#include "ui/widgets/ExtLabel.h"

#include <charconv>

namespace cardhall {

std::int64_t ExtLabel::shownValue() const {
    // Stays 0 when the text does not begin with a number that fits an int.
    int value = 0;
    std::from_chars(text().data(), text().data() + text().size(), value);
    return value;
}

void ExtLabel::setDynamicValue(int target) {
    target_ = target;
    const std::int64_t distance = target_ - shownValue();
    // From 100 to 250 the step is 10, so 15 ticks of 0.07 seconds take about one second. Distances
    // under 15 would give 0 and move by one instead.
    step_ = distance / 15;
    // At distance 0 the step is -1, but the first tick then no longer falls short, so it writes
    // the target and stops.
    if (step_ == 0) step_ = distance > 0 ? 1 : -1;
    unschedule(&ExtLabel::updateDynamicValue);
    schedule(&ExtLabel::updateDynamicValue, 0.07f);
}

void ExtLabel::updateDynamicValue() {
    const std::int64_t next = shownValue() + step_;
    const bool fallsShort = step_ > 0 ? next < target_ : next > target_;
    setText(std::to_string(fallsShort ? next : target_));
    if (!fallsShort) unschedule(&ExtLabel::updateDynamicValue);
}

}  // namespace cardhall
