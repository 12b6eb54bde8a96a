/*
 * Speaks the same framing with nothing but the socket to go by, so it waits by time. next() takes
 * a whole frame from received_ or polls for more until its limit. received_ lives on between
 * calls, because a read may bring part of a frame or several at once.
 */
#include "support/server/Link.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <arpa/inet.h>

#include <stdexcept>

#include "server/net/Service.h"

namespace support {

using namespace standin;

Link::Link(int port, int scrambleByte) : scrambleByte_(static_cast<char>(scrambleByte)) {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed here.
        close(socket_);
        throw std::runtime_error("cannot connect");
    }
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// The -1 left in the other object keeps its destructor from closing the socket now owned here.
Link::Link(Link&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)),
      scrambleByte_(other.scrambleByte_),
      received_(std::move(other.received_)),
      closed_(other.closed_) {}

Link::~Link() {
    if (socket_ >= 0) close(socket_);
}

void Link::write(const std::string& bytes) const {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE. A
    // partial write throws too.
    if (::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write");
}

void Link::send(int cmd, Json::Value members) const {
    members["cmd"] = cmd;
    std::string text = styledJson(members), frame;
    for (int i = 0; i < 4; ++i) frame += static_cast<char>(text.size() >> (8 * i));
    for (char& byte : text) byte ^= scrambleByte_;
    write(frame + text);
}

Json::Value Link::logIn(JsonView player) {
    send(1001, object({{"uid", player["uid"].asInt()}, {"skey", player["skey"].asText()}}));
    return next().value_or(Json::Value());
}

std::optional<Json::Value> Link::next(std::chrono::milliseconds wait) {
    const auto limit = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Buffered frames come before the check of closed_, so messages that arrived ahead of the
        // close are still delivered.
        if (auto message = parsed()) return message;
        if (closed_) return std::nullopt;
        // Rounding up keeps a remaining 0.4 ms from becoming a wait of 0, which would give up
        // early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
        // poll() takes a negative timeout as endless, hence the floor of 0.
        if (!receive(std::max(left, std::chrono::milliseconds(0)))) return std::nullopt;
    }
}

bool Link::receive(std::chrono::milliseconds wait) {
    pollfd ready{.fd = socket_, .events = POLLIN};
    if (poll(&ready, 1, static_cast<int>(wait.count())) != 1) return false;
    char bytes[4096];
    const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
    // 0 means the peer closed and a negative result is an error; both end the link.
    if (got <= 0) closed_ = true;
    if (got > 0) received_.append(bytes, static_cast<std::size_t>(got));
    return true;
}

// The wait starts anew for each message, so the whole call may take longer.
std::vector<Json::Value> Link::drain(std::chrono::milliseconds wait) {
    std::vector<Json::Value> all;
    while (auto message = next(wait)) all.push_back(std::move(*message));
    return all;
}

bool Link::isClosed() {
    while (!closed_ && receive(std::chrono::milliseconds(0))) {
    }
    return closed_;
}

std::optional<Json::Value> Link::parsed() {
    if (received_.size() < 4) return std::nullopt;
    std::size_t size = 0;
    for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(received_[i]);
    // An incomplete frame stays in the buffer: a body of 300 bytes needs 304.
    if (received_.size() < 4 + size) return std::nullopt;
    std::string text = received_.substr(4, size);
    received_.erase(0, 4 + size);
    for (char& byte : text) byte ^= scrambleByte_;
    return parseJson(text);
}

}  // namespace support
