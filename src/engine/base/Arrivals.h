/// One count of the moments at which things arrive, on whatever thread they arrive: an HTTP answer when its
/// transfer ends, a game server's message when it comes off its socket. Their order on this count is the
/// order in which they reached the device.
#pragma once

#include <cstdint>

namespace engine {

using Moment = std::uint64_t;

/// A moment later than every one before it. Callable from any thread.
Moment nextMoment();

}  // namespace engine
