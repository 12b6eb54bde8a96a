/*
 * Serves HTTP with asio on one thread, one request for each connection. acceptNext() wraps each
 * socket in a Connection, which reads the head and the body, hands the request to the handler and
 * waits for its answer. Answers may come from other threads, so they are posted to the loop;
 * connections are touched on its thread alone and need no lock. A Connection moves from Reading to
 * Waiting to Writing and never back, and close() takes it out of `open`. bind() has to come before
 * start(), and the destructor stops the loop and joins the thread.
 */
#include "server/net/HttpListener.h"

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "server/net/Service.h"

namespace standin {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr std::size_t kLargestHead = 64 << 10, kLargestBody = 4 << 20;
/// From the connection to the last byte of the request. A client sends a request at once, so one that
/// trickles in is not a client's.
constexpr auto kArrivalTime = 5s;
constexpr auto kWriteTime = 5s;
/// After a connection could not be taken, such as when the process has no descriptor left.
constexpr auto kAcceptPause = 100ms;
/// What a stop waits for the answers on their way.
constexpr auto kStopGrace = 2s;
constexpr int kHttpBadRequest = 400, kHttpBadMethod = 405, kHttpTooLarge = 413;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

std::string_view reasonOf(int status) {
    switch (status) {
    case kHttpOk: return "OK";
    case kHttpBadRequest: return "Bad Request";
    case kHttpNotFound: return "Not Found";
    case kHttpBadMethod: return "Method Not Allowed";
    case kHttpTooLarge: return "Payload Too Large";
    case kHttpServerError: return "Internal Server Error";
    default: return "Status";
    }
}

std::string wireOf(const HttpResponse& response) {
    return fmt::format(
               "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
               response.status, reasonOf(response.status), response.contentType, response.body.size()) +
           response.body;
}

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

/// Percent escapes, and in a query "+" for a space, as forms write them.
std::string decoded(std::string_view text, bool inQuery) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the sign: "%41" becomes 4 << 4 | 1 = 65, an "A".
        // Anything else, such as "%zz" or a "%" at the end, is kept as it stands.
        const int high = i + 2 < text.size() && text[i] == '%' ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            plain += static_cast<char>(high << 4 | low);
            i += 2;
        } else {
            plain += inQuery && text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// The head of a request, as far as the server reads it.
struct Head {
    HttpRequest request;
    std::size_t bodySize = 0;
    bool wantsGoAhead = false;  ///< "Expect: 100-continue"
    int refusal = 0;            ///< an HTTP status to answer at once
};

// Takes the head with its closing blank line. Only a malformed request line returns early; after
// that a later refusal replaces an earlier one, so a PUT with a transfer encoding is answered 400
// and not 405.
Head parseHead(std::string_view text) {
    Head head;
    std::size_t end = text.find("\r\n");
    const std::string_view line = text.substr(0, end);
    // The target is all that lies between the first and the last space, so one with an unescaped
    // space in it stays whole. A line with a single space has no version and is refused.
    const std::size_t firstSpace = line.find(' '), lastSpace = line.rfind(' ');
    if (firstSpace == std::string_view::npos || lastSpace == firstSpace ||
        !line.substr(lastSpace + 1).starts_with("HTTP/1.")) {
        head.refusal = kHttpBadRequest;
        return head;
    }
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    if (method != "GET" && method != "POST") head.refusal = kHttpBadMethod;

    const std::size_t question = target.find('?');
    head.request.path = decoded(target.substr(0, question), false);
    // The query is split before it is decoded, so an escaped separator stays in its value:
    // "a=1%262" gives a the value "1&2".
    for (std::string_view query = question == std::string_view::npos ? "" : target.substr(question + 1);
         !query.empty();) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? "" : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        head.request.query.emplace(
            decoded(pair.substr(0, equals), true),
            equals == std::string_view::npos ? "" : decoded(pair.substr(equals + 1), true));
    }

    // `end` is the line break before the next field. At the closing blank line end + 2 reaches the
    // size of the text, which ends the loop.
    while (end != std::string_view::npos && end + 2 < text.size()) {
        const std::size_t start = end + 2;
        end = text.find("\r\n", start);
        const std::string_view field = text.substr(start, end - start);
        const std::size_t colon = field.find(':');
        if (field.empty() || colon == std::string_view::npos) continue;
        const std::string name = lowered(trimmed(field.substr(0, colon)));
        const std::string_view value = trimmed(field.substr(colon + 1));
        if (name == "content-length") {
            const auto [last, error] =
                std::from_chars(value.data(), value.data() + value.size(), head.bodySize);
            // The whole value must be a number that fits: an empty one, "-1", "12x" and one that
            // overflows are all refused.
            if (error != std::errc() || last != value.data() + value.size()) head.refusal = kHttpBadRequest;
        } else if (name == "transfer-encoding") {
            head.refusal = kHttpBadRequest;  // clients send the length
        } else if (name == "expect") {
            head.wantsGoAhead = lowered(value) == "100-continue";
        } else if (name == "content-type" && lowered(value).starts_with("multipart/form-data")) {
            // An upload has no content type of its own, and comes whole.
            head.refusal = kHttpTooLarge;
        }
    }
    if (head.bodySize > kLargestBody) head.refusal = kHttpTooLarge;
    return head;
}

}  // namespace

// What the listener's thread works on. It is shared so that a late answer still has an io_context
// to post to after the listener is gone.
struct HttpListener::Loop : std::enable_shared_from_this<HttpListener::Loop> {
    class Connection;

    explicit Loop(Handler handler) : handler(std::move(handler)) {}

    void acceptNext();
    void stop();

    Handler handler;
    // Declared before the acceptor, the timers and the connections, so that it is destroyed after
    // them.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPause{io}, grace{io};
    std::set<std::shared_ptr<Connection>> open;
    bool stopping = false;
};

class HttpListener::Loop::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Loop& loop, tcp::socket socket) : loop_(loop), socket_(std::move(socket)), deadline_(loop.io) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    bool isReading() const { return state_ == State::Reading; }

    void start() {
        closeAt(kArrivalTime);
        // The read can bring in part of the body as well, which stays in bytes_ behind headSize. A
        // head that does not end within the limit is an error, and closes the connection without
        // an answer.
        asio::async_read_until(socket_, asio::dynamic_buffer(bytes_, kLargestHead), kEndOfHead,
                               [self = shared_from_this()](asio::error_code error, std::size_t headSize) {
                                   if (error) return self->close();
                                   self->readBody(headSize);
                               });
    }

    /// On the listener's thread.
    void answer(const HttpResponse& response) {
        // Drops an answer to a connection that has closed meanwhile, and a second answer to the
        // same request.
        if (state_ != State::Waiting || !socket_.is_open()) return;
        state_ = State::Writing;
        // A member, since the bytes must live until the write completes.
        reply_ = wireOf(response);
        closeAt(kWriteTime);
        asio::async_write(socket_, asio::buffer(reply_),
                          [self = shared_from_this()](asio::error_code, std::size_t) {
                              asio::error_code ignored;
                              self->socket_.shutdown(tcp::socket::shutdown_both, ignored);
                              self->close();
                          });
    }

    // Closing the socket makes its pending operations complete with an error, and their handlers
    // call this again; the check lets only the first call through. The caller must hold a shared
    // pointer, because the erase may drop the last other one while loop_ is still to be read.
    void close() {
        if (!socket_.is_open()) return;
        asio::error_code ignored;
        socket_.close(ignored);
        deadline_.cancel();
        loop_.open.erase(shared_from_this());
        // The last connection to go ends the grace period early, so a stop need not take its full
        // two seconds.
        if (loop_.stopping && loop_.open.empty()) loop_.grace.cancel();
    }

private:
    enum class State { Reading, Waiting, Writing };

    // Setting a new time cancels the wait before it, so each phase replaces the deadline of the
    // last. The timer holds the connection weakly and does not keep it alive.
    void closeAt(std::chrono::seconds after) {
        deadline_.expires_after(after);
        deadline_.async_wait([self = weak_from_this()](asio::error_code error) {
            if (const auto connection = self.lock(); connection && !error) connection->close();
        });
    }

    void readBody(std::size_t headSize) {
        // The head's strings are copies, so bytes_ may grow or be cleared after this.
        Head head = parseHead(std::string_view(bytes_).substr(0, headSize));
        if (head.refusal != 0) return refuse(head.refusal);
        const std::size_t arrived = bytes_.size() - headSize, bodySize = head.bodySize;
        const bool wantsGoAhead = head.wantsGoAhead;
        // Used for both ways the body can come: already here with the head, or after a further
        // read.
        auto whole = [self = shared_from_this(), headSize, bodySize, request = std::move(head.request)](
                         asio::error_code error, std::size_t) mutable {
            if (error) return self->close();
            request.body = self->bytes_.substr(headSize, bodySize);
            self->handOver(std::move(request));
        };
        // If the head is 200 bytes, the first read brought 500 and the body is 1,000, then 300
        // have arrived and 700 are still to be read. Without a body this hands over at once.
        if (arrived >= bodySize) return whole({}, 0);
        // Such a client holds its body back until it gets this line. If the body has already come,
        // the line is not needed.
        if (wantsGoAhead) {
            static constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
            asio::error_code error;
            asio::write(socket_, asio::buffer(kGoAhead), error);
            if (error) return close();
        }
        asio::async_read(socket_, asio::dynamic_buffer(bytes_), asio::transfer_exactly(bodySize - arrived),
                         std::move(whole));
    }

    void handOver(HttpRequest request) {
        state_ = State::Waiting;
        deadline_.cancel();
        bytes_.clear();
        // `deliver` may be called on another thread, so it only posts. It holds the loop strongly,
        // to have somewhere to post, and the connection weakly, so that an answer to a closed one
        // is dropped.
        loop_.handler(std::move(request), [loop = loop_.shared_from_this(),
                                           self = weak_from_this()](const HttpResponse& response) {
            asio::post(loop->io, [self, response] {
                if (const auto connection = self.lock()) connection->answer(response);
            });
        });
    }

    void refuse(int status) {
        // answer() accepts only a waiting connection, and a refusal comes while it is still
        // reading.
        state_ = State::Waiting;
        answer({status});
    }

    Loop& loop_;
    tcp::socket socket_;
    asio::steady_timer deadline_;
    State state_ = State::Reading;
    std::string bytes_, reply_;
};

void HttpListener::Loop::acceptNext() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        // Closing the acceptor also ends this wait with an error. Without the return it would
        // start a pause and try to accept again.
        if (stopping) return;
        if (error) {
            acceptPause.expires_after(kAcceptPause);
            return acceptPause.async_wait([this](asio::error_code paused) {
                if (!paused) acceptNext();
            });
        }
        const auto connection = *open.insert(std::make_shared<Connection>(*this, std::move(socket))).first;
        connection->start();
        acceptNext();
    });
}

// Runs on the loop's thread. Connections still reading are closed at once, and the others get the
// grace period. When nothing is left to wait for, run() returns and the thread ends.
void HttpListener::Loop::stop() {
    stopping = true;
    asio::error_code ignored;
    acceptor.close(ignored);
    acceptPause.cancel();
    // A copy, because close() erases from `open` during the loop. It also keeps each connection
    // alive through its own close().
    for (const auto& connection : std::set(open)) {
        if (connection->isReading()) connection->close();
    }
    if (open.empty()) return;
    grace.expires_after(kStopGrace);
    // Runs when the timer is cancelled too, but then `open` is already empty.
    grace.async_wait([this](asio::error_code) {
        for (const auto& connection : std::set(open)) connection->close();
    });
}

HttpListener::HttpListener(Handler handler) : loop_(std::make_shared<Loop>(std::move(handler))) {}

HttpListener::~HttpListener() {
    // Without a start() there is no thread to stop.
    if (!thread_.joinable()) return;
    // A plain pointer is enough, since loop_ outlives the join.
    asio::post(loop_->io, [loop = loop_.get()] { loop->stop(); });
    thread_.join();
}

int HttpListener::bind(int port) {
    tcp::acceptor& acceptor = loop_->acceptor;
    asio::error_code error;
    // Lets bind() be called again for another port.
    if (acceptor.is_open()) acceptor.close(error);
    acceptor.open(tcp::v4(), error);
    // Without it a restart could not take its port while the last run's connections linger.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind({asio::ip::make_address(kLoopback), static_cast<asio::ip::port_type>(port)}, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    // Asked of the socket, because for port 0 the system has picked the number.
    const int bound = error ? 0 : acceptor.local_endpoint(error).port();
    if (error || bound == 0) acceptor.close(error);
    return bound;
}

void HttpListener::start() {
    // The accept has to be pending before run(), which returns at once when it has no work.
    loop_->acceptNext();
    thread_ = std::thread([loop = loop_] { loop->io.run(); });
}

}  // namespace standin
