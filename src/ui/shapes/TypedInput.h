/// Checks that everything a player types goes through.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cardhall {

/// The number that the text begins with, 0 when there is none. It saturates far above 32 bits,
/// yet low enough to be multiplied by 10,000.
std::int64_t typedNumber(std::string_view text);

/// Nothing when the number does not fit 32 bits.
std::optional<int> toInt32(std::int64_t number);

/// The cool-down that all chats and faces share. True starts it anew; false has told the player to slow down.
bool takeChatTurn();

}  // namespace cardhall
