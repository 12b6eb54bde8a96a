/// A client of one of the stand-in's game servers, over a real socket. It follows the server's byte counts,
/// so a test knows without sleeping that a message was handled, and that no other is on its way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/Server.h"

namespace support {

/// The messages that arrived, oldest first.
struct Messages {
    std::vector<int> cmds() const;
    std::vector<Json::Value> with(int cmd) const;
    bool has(int cmd) const { return !with(cmd).empty(); }
    /// Throws when there is none.
    Json::Value last(int cmd) const;

    std::vector<Json::Value> all;
};

class FramePeer {
public:
    FramePeer(standin::Server& server, const std::string& service);
    FramePeer(FramePeer&&) noexcept;
    ~FramePeer();

    /// Returns when the server has acted on it.
    void send(int cmd, Json::Value members = standin::object());
    void logIn(int uid, const std::string& skey);
    /// All that the server has sent since the last call.
    Messages take();
    /// send(), then take().
    Messages ask(int cmd, Json::Value members = standin::object());
    /// Returns when the server has noticed.
    void close();

    // For testing the framing itself.
    std::string frameOf(std::string text) const;
    void write(const std::string& bytes);
    void awaitHandled();
    void awaitClosed();
    bool isOpen() const { return traffic().has_value(); }

private:
    std::optional<standin::PeerTraffic> traffic() const;
    std::string scrambled(std::string text) const;
    std::string read(std::size_t size);

    struct Socket;
    standin::Server& server_;
    std::string service_;
    std::unique_ptr<Socket> socket_;
    int localPort_;
    char scrambleByte_;
    std::uint64_t written_ = 0, read_ = 0;
};

}  // namespace support
