/// What the timers of the seven lobby-wide game servers share: connect, log in, poll, reconnect, dispatch.
#pragma once

#include <ctime>
#include <string>

#include "engine/scene/Timers.h"
#include "net/ComTcpClient.h"

namespace cardhall {

/// A timer derives from this and from Singleton, and adds only its messages:
///
///     LabaTimer() : ServerLink({.connection = Connection::Broadcast, .keepsClock = true}) {}
///     void handler_cmd(JsonView message) override { switch (commandOf<LabaCmd>(message)) { ... } }
class ServerLink : public Timers {
public:
    static constexpr float kPollInterval = 0.1f;

    /// The next tick connects afresh. From then on the link runs whatever screen is shown.
    void startScheduler();
    void stopScheduler();

    /// What is sent while the connection is down is lost.
    void send(JPacket packet) { connection(options_.connection).send(std::move(packet)); }

    /// Takes one message from the server.
    virtual void handler_cmd(JsonView message) = 0;

protected:
    struct Options {
        Connection connection;
        /// Every tick stores the local hour and minute in MiscValue.
        bool keepsClock = false;
        /// Seconds in the model that fall by one with each second of the wall clock, down to 0.
        int* countdown = nullptr;
        /// A flag in the model. When it is set the link clears it, drops what is queued, calls onResync()
        /// and asks for the full state.
        bool* resync = nullptr;
    };

    /// Reads the server's address from the game configuration, for good.
    explicit ServerLink(const Options& options);
    virtual ~ServerLink() = default;

    virtual void onResync() {}

private:
    void timer();
    void countDown();
    void resynchronise();
    void connect();
    void take(TcpResponse& response);

    Options options_;
    std::string host_;
    int port_ = 0;
    bool started_ = false;
    std::time_t lastSecond_;
};

}  // namespace cardhall
