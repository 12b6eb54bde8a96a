/// The server thread's loop, with the TCP listeners and connections of the services.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/base/Clock.h"
#include "server/net/Service.h"

namespace standin {

/// What has passed over one open connection, frame headers included.
struct PeerTraffic {
    std::string service;
    int remotePort = 0;
    std::uint64_t bytesHandled = 0;  ///< received and fully acted on
    std::uint64_t bytesSent = 0;     ///< sent or queued
};

/// Only post() and stop() may be called from another thread than the one in run(). A connection that has not
/// logged in within `loginDeadline` is closed, and so is one that loses its login and does not log in again
/// within it.
class Network {
public:
    Network(int scrambleByte, Duration loginDeadline, StepRunner step);
    ~Network();

    /// Listens on `wantedPort`, or on any port when that is 0, or taken and the listener `mayMove`. Returns
    /// the port, or 0 when the wanted one is taken and the listener may not move.
    int listen(const std::string& name, Service& service, int wantedPort, bool mayMove);

    /// Until stop(). Runs the timers of a clock that follows real time, if it is given one.
    void run(Clock* realClock);
    void post(Task task);
    void stop();

    /// Around each step: what the game servers send during it leaves when it ends committed, and is dropped
    /// when it is undone.
    void beginStep();
    void endStep(bool committed);

    std::vector<PeerTraffic> traffic() const;
    void dropConnections(const std::string& name);

private:
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace standin
