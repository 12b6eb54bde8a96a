/*
 * Opens IPv4 TCP connections and moves bytes through non-blocking sockets. tcp_connect() makes its
 * attempts one after another; each finds the address, opens a socket and connects it under a time
 * limit. A stop token reaches the waits on that path: the pause, the name lookup and the connect.
 * Once a socket is open, receive() and awaitWritable() wait in poll(), and shutDown() is what
 * wakes them.
 */
#include "net/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>
#include <system_error>
#include <thread>
#include <utility>

#include "core/Core.h"
#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

using std::chrono::milliseconds;

constexpr int kNoLimit = -1;

std::string errorText(int error) {
    return std::generic_category().message(error);
}

bool isTemporary(int error) {
    return error == EAGAIN || error == EINTR;
}

int pollThroughSignals(std::span<pollfd> watched, int timeoutMs) {
    int ready = 0;
    do {
        ready = poll(watched.data(), watched.size(), timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready;
}

void awaitEvent(int fd, short event) {
    pollfd watched{.fd = fd, .events = event};
    pollThroughSignals({&watched, 1}, kNoLimit);
}

void pauseFor(milliseconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true and nobody notifies this variable, so only the time or a stop
    // ends the wait.
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

std::optional<in_addr> askResolver(const std::string& host) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &first) != 0) return std::nullopt;
    const Handle<addrinfo, freeaddrinfo> owner(first);
    // The hints ask for AF_INET alone, so the first entry holds a sockaddr_in. The address is
    // copied out before the owner frees the list.
    return reinterpret_cast<const sockaddr_in*>(first->ai_addr)->sin_addr;
}

/// The resolver cannot be interrupted, so it gets a thread that a stop simply leaves behind.
std::optional<in_addr> lookUp(const std::string& host, const std::stop_token& stop) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable_any arrived;
        bool done = false;
        std::optional<in_addr> address;
    };
    // Shared, because the detached thread may still write here after a stop has made lookUp()
    // return. For the same reason the thread has its own copy of the host.
    const auto answer = std::make_shared<Answer>();
    std::thread([answer, host] {
        const std::optional<in_addr> address = askResolver(host);
        const std::lock_guard lock(answer->mutex);
        answer->address = address;
        answer->done = true;
        answer->arrived.notify_one();
    }).detach();

    std::unique_lock lock(answer->mutex);
    // Ends with the answer or with a stop. After a stop without an answer the address is still
    // empty, which the caller reads as not found.
    answer->arrived.wait(lock, stop, [&] { return answer->done; });
    return answer->address;
}

std::optional<sockaddr_in> addressOf(const std::string& host, int port, const std::stop_token& stop) {
    // Port 70000 is refused here; the cast below would turn it into 4464.
    if (host.empty() || !std::in_range<std::uint16_t>(port)) return std::nullopt;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1) return address;
    const std::optional<in_addr> found = lookUp(host, stop);
    if (!found) return std::nullopt;
    address.sin_addr = *found;
    return address;
}

/// 0 once connected, else the system's error number.
int connect_nonb(int fd, const sockaddr_in& address, milliseconds timeout, const std::stop_token& stop) {
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return 0;
    if (errno != EINPROGRESS) return errno;

    // poll() cannot watch a stop token, so a stop writes to this eventfd to wake it. The alarm is
    // declared before the callback, which is therefore gone before the descriptor closes.
    const Socket alarm(eventfd(0, EFD_CLOEXEC));
    const std::stop_callback onStop(stop, [&] { eventfd_write(alarm.fd(), 1); });
    pollfd watched[] = {{.fd = fd, .events = POLLOUT}, {.fd = alarm.fd(), .events = POLLIN}};
    const int ready =
        pollThroughSignals(watched, timeout.count() > 0 ? static_cast<int>(timeout.count()) : kNoLimit);
    if (ready <= 0) return ready == 0 ? ETIMEDOUT : errno;
    if (stop.stop_requested()) return ECANCELED;

    // A writable socket only tells that the attempt is over; SO_ERROR tells how it ended, 0 being
    // success.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

std::shared_ptr<Socket> attempt(const std::string& host, int port, milliseconds timeout,
                                const std::stop_token& stop) {
    const std::optional<sockaddr_in> address = addressOf(host, port, stop);
    if (!address) {
        logInfo("Unable to find the address {}:{}", host, port);
        return nullptr;
    }
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        logWarning("Unable to open socket because of {}", errorText(errno));
        return nullptr;
    }
    // Owns the descriptor from here on, so the return after a failed connection closes it.
    auto opened = std::make_shared<Socket>(fd);
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (const int error = connect_nonb(fd, *address, timeout, stop)) {
        logInfo("Unable to connect {}:{} socket because of {}", host, port, errorText(error));
        return nullptr;
    }
    return opened;
}

}  // namespace

Socket::~Socket() {
    close(fd_);
}

int Socket::localPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::string_view Socket::receive(std::span<char> buffer) const {
    while (true) {
        const ssize_t count = recv(fd_, buffer.data(), buffer.size(), 0);
        if (count >= 0) return {buffer.data(), static_cast<std::size_t>(count)};
        if (!isTemporary(errno)) return {};
        awaitEvent(fd_, POLLIN);
    }
}

std::optional<std::size_t> Socket::sendSome(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which by default
    // ends the process.
    const ssize_t count = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0) return count;
    if (isTemporary(errno)) return 0;
    logInfo("write_from_string fd[{}] errno[{}]", fd_, int{errno});
    return std::nullopt;
}

void Socket::awaitWritable() const {
    awaitEvent(fd_, POLLOUT);
}

void Socket::shutDown() const {
    // The descriptor itself stays open until the destructor runs, so its number is not reused
    // while other threads hold the object.
    shutdown(fd_, SHUT_RDWR);
}

std::shared_ptr<Socket> Network::tcp_connect(const std::string& host, int port, const ConnectPolicy& policy,
                                             const std::stop_token& stop) {
    // The first attempt is not a retry: the default policy makes at most four, which is about 4 *
    // 3 s of connecting and 3 * 2 s of pauses, 18 s in all besides the name lookups.
    for (int tried = 0; tried <= policy.retries; ++tried) {
        if (tried > 0) pauseFor(policy.pause, stop);
        if (stop.stop_requested()) break;
        if (auto socket = attempt(host, port, policy.timeout, stop)) return socket;
    }
    return nullptr;
}

}  // namespace cardhall
