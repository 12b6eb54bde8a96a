/// IPv4 TCP sockets whose every wait another thread can cut short.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

namespace cardhall {

/// Owns a non-blocking descriptor. Threads share the object, so that the number cannot be given to a
/// newer socket while one of them still uses it.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return fd_; }
    int localPort() const;

    /// Waits for bytes and returns those read into `buffer`; none once the connection has ended.
    std::string_view receive(std::span<char> buffer) const;
    /// Never waits: how many bytes went out, or nothing once the connection has ended.
    std::optional<std::size_t> sendSome(std::string_view bytes) const;
    void awaitWritable() const;

    /// Ends the connection and wakes whoever waits on it.
    void shutDown() const;

private:
    int fd_;
};

struct ConnectPolicy {
    std::chrono::milliseconds timeout{3000};  ///< of one attempt; 0 for no limit
    int retries = 3;
    std::chrono::milliseconds pause{2000};  ///< between two attempts
};

namespace Network {

/// Connects to a dotted address or a host name. Null when every attempt failed or a stop was requested.
std::shared_ptr<Socket> tcp_connect(const std::string& host, int port, const ConnectPolicy& policy,
                                    const std::stop_token& stop = {});

}  // namespace Network
}  // namespace cardhall
