#include "server/net/HttpListener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "server/net/Service.h"

namespace standin {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kLargestBody = 4 << 20;
constexpr int kWorkerCount = 8;
constexpr int kHttpTooLarge = 413;
/// From the connection to the last byte of the request. A client sends a request at once, so one that
/// trickles in is holding a worker, and there are few.
constexpr auto kArrivalTime = 5s;
constexpr auto kWriteTime = 5s;
/// How often a wait looks whether the listener is stopping.
constexpr auto kStopCheck = 100ms;

/// When the connection that the worker is taking on was accepted.
thread_local SteadyClock::time_point acceptedAt;

/// The library's pool of workers, which also tells each worker when its connection came.
class Workers final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        pool_.enqueue([task = std::move(task), accepted = SteadyClock::now()] {
            acceptedAt = accepted;
            task();
        });
    }
    void shutdown() override { pool_.shutdown(); }

private:
    httplib::ThreadPool pool_{kWorkerCount};
};

/// A connection that reads nothing after its deadline, however the bytes trickle in.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, SteadyClock::time_point deadline, const std::atomic<socket_t>& listener)
        : socket_(socket), deadline_(deadline), listener_(listener) {}

    bool is_readable() const override { return next_ < end_ || waitFor(POLLIN, deadline_); }
    bool is_writable() const override { return waitFor(POLLOUT, SteadyClock::now() + kWriteTime); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (next_ == end_) {
            if (!waitFor(POLLIN, deadline_)) return -1;
            const ssize_t received = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
            if (received <= 0) return received;
            next_ = 0;
            end_ = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, end_ - next_);
        std::memcpy(bytes, buffer_.data() + next_, taken);
        next_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        return is_writable() ? ::send(socket_, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        describe(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        describe(::getsockname, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    /// False at the deadline. A read gives up when the listener stops too, while an answer is still given.
    bool waitFor(short event, SteadyClock::time_point deadline) const {
        pollfd watched{.fd = socket_, .events = event, .revents = 0};
        while (event != POLLIN || listener_ != INVALID_SOCKET) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
            const auto wait = std::clamp<std::chrono::milliseconds>(left, 0ms, kStopCheck);
            const int ready = ::poll(&watched, 1, static_cast<int>(wait.count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
            if (ready == 0 && left <= kStopCheck) return false;
        }
        return false;
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            !::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            return;
        }
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    socket_t socket_;
    SteadyClock::time_point deadline_;
    const std::atomic<socket_t>& listener_;
    std::array<char, 4096> buffer_{};
    std::size_t next_ = 0, end_ = 0;
};

}  // namespace

class HttpListener::Library : public httplib::Server {
public:
    ~Library() override {
        if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);  // bound but never started
    }

    /// The library queues five connections, and a sixth would wait a second.
    void lengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }

private:
    /// One request for each connection, which must have come whole by its deadline. The library's own
    /// timeout is for each read, so a request that trickles in would hold its worker for as long as it liked;
    /// and one connection kept open would hold up the stop.
    bool process_and_close_socket(socket_t socket) override {
        bool served = false;
        {
            DeadlineStream stream(socket, acceptedAt + kArrivalTime, svr_sock_);
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }
};

HttpListener::HttpListener(Handler handler) : server_(std::make_unique<Library>()) {
    const auto answer = [handler](const httplib::Request& in, std::string body, httplib::Response& out) {
        const HttpResponse response = handler({in.path, in.params, std::move(body)});
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    };
    server_->Get(".*", [answer](const httplib::Request& in, httplib::Response& out) { answer(in, {}, out); });
    // An upload has no content type of its own; left to itself the library would take it for a small form.
    server_->Post(".*", [answer](const httplib::Request& in, httplib::Response& out,
                                 const httplib::ContentReader& read) {
        std::string body;
        const bool whole = !in.is_multipart_form_data() && read([&](const char* bytes, std::size_t size) {
            return body.append(bytes, size).size() <= kLargestBody;
        });
        if (whole) return answer(in, std::move(body), out);
        out.status = kHttpTooLarge;
    });

    server_->new_task_queue = [] { return std::make_unique<Workers>().release(); };
    server_->set_payload_max_length(kLargestBody);
    server_->set_tcp_nodelay(true);
    // The library's own choice would let two servers share a port.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

HttpListener::~HttpListener() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

int HttpListener::bind(int port) {
    if (port == 0) return std::max(server_->bind_to_any_port(kLoopback), 0);
    return server_->bind_to_port(kLoopback, port) ? port : 0;
}

void HttpListener::start() {
    server_->lengthenQueue();
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // before that, stop() would do nothing
}

}  // namespace standin
