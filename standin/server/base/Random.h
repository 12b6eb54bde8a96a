/// The chance of the games, repeatable from a seed. Secrets come from Crypto.h instead.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <random>

namespace standin {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) {
        return std::uniform_int_distribution(low, std::max(low, high))(engine_);
    }
    std::chrono::milliseconds between(std::chrono::milliseconds low, std::chrono::milliseconds high) {
        return std::chrono::milliseconds(
            between(static_cast<int>(low.count()), static_cast<int>(high.count())));
    }
    /// From 0 up to, but not including, 1.
    double fraction() { return std::uniform_real_distribution()(engine_); }
    bool chance(double probability) { return fraction() < probability; }

    /// The range must not be empty.
    template <class Range>
    auto pick(const Range& range) {
        return *std::next(std::begin(range), between(0, static_cast<int>(std::size(range)) - 1));
    }
    template <class Range>
    void shuffle(Range& range) {
        std::shuffle(std::begin(range), std::end(range), engine_);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace standin
