/*
 * Changes a mail's attachments one step at a time, within what the model says the player owns.
 */
#include "profile/mail/Attachments.h"

#include <numeric>

#include "core/Catalog.h"

namespace cardhall {

void Attachments::step(Kind kind, int direction) {
    const int next = counts[kind] + direction;
    // Gold must stay strictly below the balance: with 30,000 the third unit is refused. Cards may
    // go up to the last one owned.
    const bool owned = kind == kGold ? std::int64_t{next} * kGoldUnit < model().money
                                     : next <= model().*propOf(static_cast<PropType>(kind)).owned;
    if (direction > 0 ? owned : next >= 0) counts[kind] = next;
}

void Attachments::stepCar(int direction) {
    constexpr int kChoices = kCarCount + 1;
    do {
        // Adding kChoices keeps the sum from going negative, so a step back from none reaches the
        // last car. None ends the search when no car is owned.
        car = (car + direction + kChoices) % kChoices;
    } while (car != 0 && model().motoring[car - 1] == 0);
}

int Attachments::worth() const {
    return std::accumulate(counts.begin(), counts.end(), counts[kFanbei8]);  // an 8x card counts twice
}

}  // namespace cardhall
