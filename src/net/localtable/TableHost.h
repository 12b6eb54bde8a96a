/// All that the local table needs of the world around it.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace cardhall::localtable {

class TableHost {
public:
    virtual ~TableHost() = default;

    /// A message for the player.
    virtual void answer(std::string text) = 0;
    /// A robot's request, to be handed to the table after the one that it is working on.
    virtual void request(std::string text) = 0;

    virtual std::time_t now() = 0;
    virtual void pause(std::chrono::seconds time) = 0;
    virtual void seedRandom(std::uint32_t seed) = 0;
    /// From `low` to `high`, both included.
    virtual int random(int low, int high) = 0;

    virtual std::string playerName() = 0;
    virtual int playerMoney() = 0;
    virtual void savePlayerMoney(int money) = 0;
};

}  // namespace cardhall::localtable
