/// Runs a landlord table in place of a connection's server.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "net/localtable/Table.h"

namespace cardhall {
class ComTcpClient;
}

namespace cardhall::localtable {

/// The table works on the client's request thread, while the model, the settings and the clock belong to the
/// main thread. So the table sees a copy of them, which the main thread brings up to date with sync().
class LocalServer : private TableHost {
public:
    using Pause = std::function<void(std::chrono::seconds)>;

    explicit LocalServer(ComTcpClient& client) : client_(client) {}

    /// Request thread: hands one request to the table. `stop` cuts its pauses short.
    void process(std::string_view text, std::stop_token stop);
    /// Main thread: stores the gold of a settled hand, and renews the copy.
    void sync();
    /// Calls `pause` instead of waiting. Set it before the first request.
    void replacePause(Pause pause) { pause_ = std::move(pause); }

private:
    /// The 48-bit generator, with the constants of drand48.
    using Generator = std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, 1ULL << 48>;

    void answer(std::string text) override;
    void request(std::string text) override;
    std::time_t now() override;
    void pause(std::chrono::seconds time) override;
    void seedRandom(std::uint32_t seed) override { generator_.seed(seed); }
    int random(int low, int high) override { return std::uniform_int_distribution(low, high)(generator_); }
    std::string playerName() override;
    int playerMoney() override;
    void savePlayerMoney(int money) override;

    ComTcpClient& client_;
    Pause pause_;
    std::stop_token stop_;
    Generator generator_;
    Table table_{*this};

    std::mutex mutex_;  ///< guards the copy below
    std::time_t now_ = 0;
    std::string name_;
    int money_ = 0;
    bool moneyIsUnsaved_ = false;
};

}  // namespace cardhall::localtable
