/// The main thread's source of random numbers, which a test can seed.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);

/// From `low` to `high`, both included; `low` when the range is empty.
int randomInt(int low, int high);
float randomFloat(float low, float high);

}  // namespace engine
