/*
 * Draws both kinds of number from one generator, seeded by the random device on first use; after
 * seedRandom() the same calls repeat the same sequence.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

int randomInt(int low, int high) {
    return high <= low ? low : std::uniform_int_distribution(low, high)(generator());
}

float randomFloat(float low, float high) {
    return high <= low ? low : std::uniform_real_distribution(low, high)(generator());
}

}  // namespace engine
