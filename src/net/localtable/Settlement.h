/// Who pays whom at the end of a hand.
#pragma once

#include <array>
#include <cstdint>

#include "net/localtable/Player.h"

namespace cardhall::localtable {

/// Moves up to `stake` between the landlord and each farmer. Nobody pays more than he has, and the table
/// keeps a tenth of the winnings.
void settle(Player& landlord, std::array<Player*, 2> farmers, Role winner, std::int64_t stake);

}  // namespace cardhall::localtable
