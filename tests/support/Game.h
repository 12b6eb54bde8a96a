/// The real client against the real stand-in server, over sockets, on one manual clock.
#pragma once

#include <optional>

#include "net/ComTcpClient.h"
#include "server/Server.h"
#include "support/Stage.h"

namespace support {

/// Each step waits until nothing is in flight between the two.
class Game : public Stage {
public:
    using Stage::Stage;
    ~Game() override;

    /// Also after stopServer(), when it finds its data and its ports again.
    void startServer(const std::filesystem::path& folder, std::uint64_t seed = 1);
    void stopServer() { server_.reset(); }
    bool hasServer() const { return server_.has_value(); }
    standin::Server& server() { return *server_; }

    /// Launches the application, whose host and configuration are in place. Without a stand-in, time is real.
    void launchApplication();
    /// Away for so long, and back.
    void background(float seconds);

protected:
    void advanceWorld(std::chrono::microseconds time) override;
    void settle() override;

private:
    bool isSettled();

    std::optional<standin::Server> server_;
    std::set<int> clientPorts_;  ///< of the game's sockets that the server may still have open
    bool realTime_ = false;
};

}  // namespace support
