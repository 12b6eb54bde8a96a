#include "server/net/HttpListener.h"

#include <httplib.h>

#include "server/net/Service.h"

namespace standin {
namespace {

constexpr std::size_t kLargestBody = 4 << 20;
constexpr int kWorkerCount = 8;
constexpr int kPatienceSeconds = 2;
constexpr int kHttpTooLarge = 413;

}  // namespace

class HttpListener::Library : public httplib::Server {
public:
    ~Library() override {
        if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);  // bound but never started
    }

    /// The library queues five connections, and a sixth would wait a second.
    void lengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }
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

    server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerCount).release(); };
    server_->set_payload_max_length(kLargestBody);
    server_->set_tcp_nodelay(true);
    // A connection that is kept open would hold up the stop.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(kPatienceSeconds);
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
