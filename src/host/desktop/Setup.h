/// What the options mean for the game, before it is launched.
#pragma once

#include <string>

#include "host/desktop/DataFolder.h"
#include "host/desktop/Options.h"

namespace cardhall {

/// Sets the asset root, fills config() from the --config file, claims the data folder and opens the settings
/// in it. Returns the line to show the user when that cannot be done, or nothing.
[[nodiscard]] std::string applyOptions(const Options& options, DataFolder& data);

}  // namespace cardhall
