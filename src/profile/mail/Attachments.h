/// What goes with a mail, and how far the sender's belongings let each part of it grow.
#pragma once

#include <array>

namespace cardhall {

struct Attachments {
    /// The cards are numbered as PropType numbers them.
    enum Kind { kGold, kHuanpai, kJinbi, kFanbei4, kFanbei8, kTiren, kKindCount };

    /// Gold is attached in units of so much.
    static constexpr int kGoldUnit = 10'000;

    /// One more or one less, as far as the player owns it.
    void step(Kind kind, int direction);
    /// To the next or the previous model that the player owns, by way of none.
    void stepCar(int direction);
    /// What counts against the daily limit, in units of gold.
    int worth() const;

    std::array<int, kKindCount> counts{};
    int car = 0;
};

}  // namespace cardhall
