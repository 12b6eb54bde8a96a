/// The one particle effect: sparkles on the lobby's coin.
#pragma once

#include <string>

namespace art {

constexpr const char* kSparkleFile = "Common/Common/starEffect.plist";

/// Its particles show starEffect.png, which lies beside it.
std::string sparklePlist();

}  // namespace art
