/// A player without a plan, who taps what is shown, types, goes back and walks away; and, when asked to, a
/// server that garbles what it says.
#pragma once

#include <map>
#include <mutex>
#include <random>
#include <span>

#include "support/GameTest.h"

namespace support {

/// The monkey's decisions: first from the given bytes, which a fuzzer supplies, then from a seeded generator.
class Whims {
public:
    explicit Whims(std::uint32_t seed) : random_(seed) {}

    void follow(std::span<const std::uint8_t> bytes) { bytes_.assign(bytes.rbegin(), bytes.rend()); }
    /// From 0 up to, but without, `count`.
    std::size_t below(std::size_t count);
    template <class Range>
    auto pick(const Range& range) {
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(below(std::size(range))));
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::mt19937 random_;
};

class Monkey : public GameTest {
public:
    /// Signs in, with enough in the wallet to get anywhere.
    explicit Monkey(std::uint32_t seed);

    /// One act and a short wait. A game that has ended is started again.
    void act();
    /// Uses only the ways out that a player would try. Throws on a screen that cannot be left.
    void returnToLobby();

    /// From now on the game servers' messages are remembered, and every third API answer is garbled.
    void startGarbling();
    /// Sends a garbled copy of a remembered message, and gives the game one long frame to take it.
    void sendGarbled();

    Whims whims;

private:
    void start();
    void listen();
    std::vector<Node*> controls() const;
    Point anywhere();
    bool isInLobby() const;
    void tryAWayOut();

    bool garbling_ = false;
    std::map<std::pair<Connection, int>, Json::Value> heard_;  ///< the latest of each command
};

}  // namespace support
