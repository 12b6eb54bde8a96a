/// The host's short messages, drawn over the game near the bottom of the window and outliving its scenes.
#pragma once

#include <string_view>

namespace cardhall {

/// Earlier toasts move up to make room; one with the same text is replaced.
void showDesktopToast(std::string_view text, float seconds);

}  // namespace cardhall
