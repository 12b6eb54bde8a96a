#include "server/net/Network.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <cerrno>
#include <deque>
#include <list>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace standin {
namespace {

using asio::ip::tcp;

constexpr std::size_t kHeaderSize = 4, kLargestBody = 65'536;
/// A body grows by at most this much at a time, as its bytes arrive.
constexpr std::size_t kReadPiece = 4'096;
/// A peer that lets this much pile up has stopped reading.
constexpr std::size_t kLargestBacklog = 4 << 20;
/// Connections of all the services that are not logged in, new ones and those that have lost their login; a
/// new one beyond ends the oldest.
constexpr std::size_t kMostStrangers = 512;
/// After a failed accept, most often for want of open files.
constexpr Duration kAcceptPause = 100ms;
constexpr Duration kLongestWait = 1min;

class Connection;
struct Listener;

/// What the listeners and connections share.
struct Hub {
    asio::io_context io;
    StepRunner step;
    char scrambleByte = 0;
    Duration loginDeadline{};
    std::list<Listener> listeners;
    /// In the order they began to wait for a login; some of them have logged in or closed since.
    std::deque<std::weak_ptr<Connection>> arrivals;
    /// Steps under way; what they send waits in `holding` for their end.
    int steps = 0;
    std::vector<std::shared_ptr<Connection>> holding;

    /// Ends the oldest of the connections that have not logged in, if there is one.
    bool dropOldestStranger();
    void admit(const std::shared_ptr<Connection>& connection);
    void endStep(bool committed);
};

struct Listener {
    Listener(Hub& hub, std::string name, Service& service, tcp::acceptor acceptor)
        : name(std::move(name)), service(service), acceptor(std::move(acceptor)), pause(hub.io), hub(hub) {}

    std::string name;
    Service& service;
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    Hub& hub;
    std::list<std::shared_ptr<Connection>> connections;
};

/// The frame of each text, made once however many connections it goes to.
class Framer {
public:
    explicit Framer(char scrambleByte) : scrambleByte_(scrambleByte) {}

    const std::string& frameOf(const MessageText& text) {
        auto [found, isNew] = frames_.try_emplace(text.get());
        if (!isNew) return found->second;
        if (text->size() > kLargestBody) throw std::length_error("a message is too large for one frame");
        std::string& frame = found->second;
        frame.reserve(kHeaderSize + text->size());
        for (std::size_t i = 0; i < kHeaderSize; ++i) frame += static_cast<char>(text->size() >> (8 * i));
        for (const char byte : *text) frame += static_cast<char>(byte ^ scrambleByte_);
        return frame;
    }

private:
    char scrambleByte_;
    std::unordered_map<const std::string*, std::string> frames_;
};

class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(Listener& listener, tcp::socket socket)
        : listener_(listener), socket_(std::move(socket)), deadline_(listener.hub.io) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        traffic_ = {listener.name, socket_.remote_endpoint(ignored).port()};
    }

    const PeerTraffic& traffic() const { return traffic_; }
    bool isStranger() const { return uid() == 0 && socket_.is_open(); }

    void start() {
        awaitLogin();
        readFrame();
    }

    void close() override {
        asio::post(socket_.get_executor(), [self = shared_from_this()] { self->drop(); });
    }

    void drop() {
        if (!socket_.is_open()) return;
        asio::error_code ignored;
        socket_.close(ignored);
        deadline_.cancel();
        held_.clear();
        listener_.hub.step([this] { listener_.service.hangUp(*this); });
        listener_.connections.remove(shared_from_this());
    }

    /// At the end of the step that sent them.
    void sendHeld(Framer* framer) {
        for (const MessageText& text : std::exchange(held_, {})) {
            if (framer) queue(framer->frameOf(text));
        }
    }

private:
    /// Among the strangers, for the bound on them, and closed unless it logs in within the deadline.
    void awaitLogin() {
        listener_.hub.admit(shared_from_this());
        deadline_.expires_after(listener_.hub.loginDeadline);
        deadline_.async_wait([self = weak_from_this()](asio::error_code error) {
            const auto connection = self.lock();
            if (!error && connection && connection->uid() == 0) connection->drop();
        });
    }

    /// Outside the step, which the stranger that makes room may not end.
    void loggedOut() override {
        asio::post(socket_.get_executor(), [self = shared_from_this()] {
            if (self->isStranger()) self->awaitLogin();
        });
    }

    /// The completion of a transfer: goes on with `next` if all is well.
    std::function<void(asio::error_code, std::size_t)> then(void (Connection::*next)()) {
        return [self = shared_from_this(), next](asio::error_code error, std::size_t) {
            if (error || !self->socket_.is_open()) return self->drop();
            (*self.*next)();
        };
    }

    void readFrame() { asio::async_read(socket_, asio::buffer(header_), then(&Connection::readBody)); }

    void readBody() {
        std::size_t size = 0;
        for (std::size_t i = 0; i < kHeaderSize; ++i) size |= std::size_t{header_[i]} << (8 * i);
        if (size == 0 || size > kLargestBody) return drop();
        bodySize_ = size;
        readPiece();
    }

    /// A length alone reserves nothing: the body takes memory as its bytes come.
    void readPiece() {
        const std::size_t had = body_.size();
        if (had == bodySize_) return handleBody();
        body_.resize(had + std::min(kReadPiece, bodySize_ - had));
        socket_.async_read_some(asio::buffer(body_.data() + had, body_.size() - had),
                                [self = shared_from_this(), had](asio::error_code error, std::size_t read) {
                                    if (error || !self->socket_.is_open()) return self->drop();
                                    self->body_.resize(had + read);
                                    self->readPiece();
                                });
    }

    void handleBody() {
        std::string body = std::exchange(body_, {});
        for (char& byte : body) byte ^= listener_.hub.scrambleByte;
        if (const auto message = parseJson(body))
            listener_.hub.step([&] { listener_.service.receive(*this, *message); });
        traffic_.bytesHandled += kHeaderSize + body.size();
        readFrame();
    }

    void sendText(const MessageText& text) override {
        Hub& hub = listener_.hub;
        if (hub.steps == 0) return queue(Framer(hub.scrambleByte).frameOf(text));
        if (text->size() > kLargestBody) throw std::length_error("a message is too large for one frame");
        if (held_.empty()) hub.holding.push_back(shared_from_this());
        held_.push_back(text);
    }

    void queue(const std::string& frame) {
        if (!socket_.is_open()) return;
        if (queued_.size() > kLargestBacklog) return close();
        queued_ += frame;
        traffic_.bytesSent += frame.size();
        if (writing_.empty()) writeQueued();
    }

    void writeQueued() {
        writing_ = std::exchange(queued_, {});
        if (!writing_.empty())
            asio::async_write(socket_, asio::buffer(writing_), then(&Connection::writeQueued));
    }

    Listener& listener_;
    tcp::socket socket_;
    asio::steady_timer deadline_;
    PeerTraffic traffic_;
    std::array<unsigned char, kHeaderSize> header_{};
    std::size_t bodySize_ = 0;
    std::string body_, queued_, writing_;
    /// Sent during the running step.
    std::vector<MessageText> held_;
};

bool Hub::dropOldestStranger() {
    while (!arrivals.empty()) {
        const std::shared_ptr<Connection> oldest = arrivals.front().lock();
        arrivals.pop_front();
        if (oldest && oldest->isStranger()) {
            oldest->drop();
            return true;
        }
    }
    return false;
}

void Hub::admit(const std::shared_ptr<Connection>& connection) {
    // A connection that has lost its login may still be listed from its first wait.
    std::erase_if(arrivals, [&](const std::weak_ptr<Connection>& arrival) {
        const auto known = arrival.lock();
        return !known || !known->isStranger() || known == connection;
    });
    if (arrivals.size() >= kMostStrangers) dropOldestStranger();
    arrivals.push_back(connection);
}

void Hub::endStep(bool committed) {
    if (--steps > 0) return;
    std::optional<Framer> framer;
    if (committed) framer.emplace(scrambleByte);
    for (const auto& connection : std::exchange(holding, {}))
        connection->sendHeld(framer ? &*framer : nullptr);
}

bool isShortOfFiles(const asio::error_code& error) {
    return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
           error == asio::error::no_memory || error == std::error_code(ENFILE, std::system_category());
}

void acceptNext(Listener& listener) {
    listener.acceptor.async_accept([&listener](asio::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
            // Out of open files, most often: a stranger makes room, and the next try waits a little, since
            // the connection waiting to be accepted would fail it again at once.
            if (isShortOfFiles(error)) listener.hub.dropOldestStranger();
            listener.pause.expires_after(kAcceptPause);
            listener.pause.async_wait([&listener](asio::error_code stopped) {
                if (!stopped) acceptNext(listener);
            });
            return;
        }
        const auto connection = std::make_shared<Connection>(listener, std::move(socket));
        listener.connections.push_back(connection);
        connection->start();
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

struct Network::Loop : Hub {};

Network::Network(int scrambleByte, Duration loginDeadline, StepRunner step)
    : loop_(std::make_unique<Loop>()) {
    loop_->scrambleByte = static_cast<char>(scrambleByte);
    loop_->loginDeadline = loginDeadline;
    loop_->step = std::move(step);
}

Network::~Network() = default;

int Network::listen(const std::string& name, Service& service, int wantedPort, bool mayMove) {
    std::optional<tcp::acceptor> acceptor = openAcceptor(loop_->io, wantedPort, mayMove);
    if (!acceptor) return 0;
    Listener& listener = loop_->listeners.emplace_back(*loop_, name, service, std::move(*acceptor));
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

void Network::beginStep() {
    ++loop_->steps;
}

void Network::endStep(bool committed) {
    loop_->endStep(committed);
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
