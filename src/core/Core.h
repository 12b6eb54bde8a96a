/// Makes the engine's names usable without qualification in the game's namespace.
#pragma once

namespace engine {}

namespace cardhall {
using namespace engine;
}
