/// A message box of the desktop, for what the player must read before the program ends.
#pragma once

#include <string_view>

namespace engine {

/// Waits until the player has closed it. False when there is no desktop to show it on.
bool showErrorBox(std::string_view title, std::string_view text);

}  // namespace engine
