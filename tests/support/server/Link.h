/// A client of a game server by its port alone, over a plain socket: for a server in another process.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/base/Json.h"

namespace support {

class Link {
public:
    Link(int port, int scrambleByte);
    Link(Link&& other) noexcept;
    Link& operator=(Link&&) = delete;
    ~Link();

    void write(const std::string& bytes) const;
    void send(int cmd, Json::Value members = standin::object()) const;
    /// The first message after the login, which accepts it.
    Json::Value logIn(standin::JsonView player);
    /// Nothing when none came in `wait`, or the server closed the connection.
    std::optional<Json::Value> next(std::chrono::milliseconds wait = std::chrono::seconds(5));
    /// All that comes until the server closes the connection, or nothing has come for `wait`.
    std::vector<Json::Value> drain(std::chrono::milliseconds wait = std::chrono::seconds(5));
    /// Reads what has come without taking any message.
    bool isClosed();

private:
    std::optional<Json::Value> parsed();
    /// False when nothing came in `wait`.
    bool receive(std::chrono::milliseconds wait);

    int socket_;
    char scrambleByte_;
    std::string received_;
    bool closed_ = false;
};

}  // namespace support
