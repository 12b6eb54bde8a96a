#include "server/net/Network.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <list>
#include <optional>
#include <stdexcept>

namespace standin {
namespace {

using asio::ip::tcp;

constexpr std::size_t kHeaderSize = 4, kLargestBody = 65'536;
/// A peer that lets this much pile up has stopped reading.
constexpr std::size_t kLargestBacklog = 4 << 20;
constexpr Duration kLongestWait = 1min;

class Connection;

struct Listener {
    std::string name;
    Service& service;
    tcp::acceptor acceptor;
    const StepRunner& step;
    char scrambleByte;
    std::list<std::shared_ptr<Connection>> connections;
};

class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(Listener& listener, tcp::socket socket) : listener_(listener), socket_(std::move(socket)) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        traffic_ = {listener.name, socket_.remote_endpoint(ignored).port()};
    }

    const PeerTraffic& traffic() const { return traffic_; }

    void readFrame() { asio::async_read(socket_, asio::buffer(header_), then(&Connection::readBody)); }

    void close() override {
        asio::post(socket_.get_executor(), [self = shared_from_this()] { self->drop(); });
    }

    void drop() {
        if (!socket_.is_open()) return;
        asio::error_code ignored;
        socket_.close(ignored);
        listener_.step([this] { listener_.service.hangUp(*this); });
        listener_.connections.remove(shared_from_this());
    }

private:
    /// The completion of a transfer: goes on with `next` if all is well.
    std::function<void(asio::error_code, std::size_t)> then(void (Connection::*next)()) {
        return [self = shared_from_this(), next](asio::error_code error, std::size_t) {
            if (error || !self->socket_.is_open()) return self->drop();
            (*self.*next)();
        };
    }

    void readBody() {
        std::size_t size = 0;
        for (std::size_t i = 0; i < kHeaderSize; ++i) size |= std::size_t{header_[i]} << (8 * i);
        if (size == 0 || size > kLargestBody) return drop();
        body_.resize(size);
        asio::async_read(socket_, asio::buffer(body_), then(&Connection::handleBody));
    }

    void handleBody() {
        for (char& byte : body_) byte ^= listener_.scrambleByte;
        if (const auto message = parseJson(body_))
            listener_.step([&] { listener_.service.receive(*this, *message); });
        traffic_.bytesHandled += kHeaderSize + body_.size();
        readFrame();
    }

    void sendText(const std::string& text) override {
        if (text.size() > kLargestBody) throw std::length_error("a message is too large for one frame");
        if (queued_.size() > kLargestBacklog) return close();
        for (std::size_t i = 0; i < kHeaderSize; ++i) queued_ += static_cast<char>(text.size() >> (8 * i));
        for (const char byte : text) queued_ += static_cast<char>(byte ^ listener_.scrambleByte);
        traffic_.bytesSent += kHeaderSize + text.size();
        if (writing_.empty()) writeQueued();
    }

    void writeQueued() {
        writing_ = std::exchange(queued_, {});
        if (!writing_.empty())
            asio::async_write(socket_, asio::buffer(writing_), then(&Connection::writeQueued));
    }

    Listener& listener_;
    tcp::socket socket_;
    PeerTraffic traffic_;
    std::array<unsigned char, kHeaderSize> header_{};
    std::string body_, queued_, writing_;
};

void acceptNext(Listener& listener) {
    listener.acceptor.async_accept([&listener](asio::error_code error, tcp::socket socket) {
        if (!error) {
            listener.connections.push_back(std::make_shared<Connection>(listener, std::move(socket)));
            listener.connections.back()->readFrame();
        }
        acceptNext(listener);
    });
}

std::optional<tcp::acceptor> openAcceptor(asio::io_context& io, int wantedPort, bool mayMove) {
    const auto loopback = asio::ip::make_address(kLoopback);
    try {
        return tcp::acceptor(io, tcp::endpoint(loopback, wantedPort));
    } catch (const asio::system_error&) {
        if (!mayMove) return std::nullopt;
        return tcp::acceptor(io, tcp::endpoint(loopback, 0));
    }
}

}  // namespace

struct Network::Loop {
    char scrambleByte = 0;
    StepRunner step;
    asio::io_context io;
    std::list<Listener> listeners;
};

Network::Network(int scrambleByte, StepRunner step) : loop_(std::make_unique<Loop>()) {
    loop_->scrambleByte = static_cast<char>(scrambleByte);
    loop_->step = std::move(step);
}

Network::~Network() = default;

int Network::listen(const std::string& name, Service& service, int wantedPort, bool mayMove) {
    std::optional<tcp::acceptor> acceptor = openAcceptor(loop_->io, wantedPort, mayMove);
    if (!acceptor) return 0;
    loop_->listeners.push_back({name, service, std::move(*acceptor), loop_->step, loop_->scrambleByte});
    Listener& listener = loop_->listeners.back();
    acceptNext(listener);
    return listener.acceptor.local_endpoint().port();
}

// The listeners are always accepting, so the loop never runs out of work.
void Network::run(Clock* realClock) {
    while (!loop_->io.stopped()) {
        const std::optional<Duration> due = realClock ? realClock->nextDue() : std::nullopt;
        loop_->io.run_one_for(due ? *due - realClock->elapsed() : kLongestWait);
        if (realClock) realClock->runUntil(realClock->elapsed());
    }
}

void Network::post(Task task) {
    asio::post(loop_->io, std::move(task));
}

void Network::stop() {
    loop_->io.stop();
}

std::vector<PeerTraffic> Network::traffic() const {
    std::vector<PeerTraffic> all;
    for (const Listener& listener : loop_->listeners) {
        for (const auto& connection : listener.connections) all.push_back(connection->traffic());
    }
    return all;
}

void Network::dropConnections(const std::string& name) {
    for (const Listener& listener : loop_->listeners) {
        if (listener.name != name) continue;
        for (const auto& connection : std::list(listener.connections)) connection->drop();
    }
}

}  // namespace standin
