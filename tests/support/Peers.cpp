/*
 * Plays the server's end of connections with blocking calls on the test's thread. A TcpPeer
 * accepts a PeerLine; HttpPeer reads one request from such a line into an HttpExchange, whose
 * answer is written, followed by a close and by the client's completion. Waiting for the client is
 * limited to 30 seconds and then throws. An HTTP line serves one request, since answering closes
 * it.
 */
#include "support/Peers.h"

#include <arpa/inet.h>
#include <poll.h>
#include <zlib.h>

#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/http/HttpClient.h"
#include "net/Framing.h"
#include "net/HttpAgent.h"
#include "net/JPacket.h"

namespace support {
namespace {

using namespace cardhall;

/// Only turns a hang into a failure.
constexpr std::chrono::milliseconds kPatience{30'000};

void require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void awaitReadable(const Socket& socket) {
    pollfd watched{.fd = socket.fd(), .events = POLLIN};
    // A closed connection counts as readable too, so the callers must look for an empty receive. A
    // timeout gives 0 and an error -1, and both throw.
    require(poll(&watched, 1, kPatience.count()) == 1, "the client stays silent");
}

}  // namespace

void awaitThat(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        require(std::chrono::steady_clock::now() < deadline, "the awaited condition never came true");
        std::this_thread::yield();
    }
}

std::string gzipped(std::string_view text) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int kGzipWindow = MAX_WBITS + 16;
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // deflateBound() gives the largest size that the output can have, so a single deflate() with
    // Z_FINISH is enough.
    std::string input(text), output(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = input.size();
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = output.size();
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

PeerLine::PeerLine(int fd) : socket_(std::make_unique<Socket>(fd)) {}

std::string PeerLine::read(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::span<char> rest(bytes); !rest.empty();) {
        awaitReadable(*socket_);
        const std::size_t received = socket_->receive(rest).size();
        // The socket was readable, so nothing received means the end of the stream.
        require(received > 0, "the client has closed the connection");
        rest = rest.subspan(received);
    }
    return bytes;
}

// When sendSome() gives no value, the rest counts as written and the loop ends without an error.
void PeerLine::write(std::string_view bytes) {
    while (!bytes.empty()) bytes.remove_prefix(socket_->sendSome(bytes).value_or(bytes.size()));
}

// Reads byte by byte, because the reader is local: bytes of a following message that it took in
// would be lost on return.
Json::Value PeerLine::readMessage() {
    FrameReader frames;
    std::vector<std::string> bodies;
    while (bodies.empty()) bodies = frames.feed(read(1));
    return unscrambled(bodies.front()).value();
}

void PeerLine::writeMessage(std::string_view json) {
    // A copy, as the scrambling works in place; it comes before the framing, so the frame's header
    // stays plain.
    std::string body(json);
    xorfunc(body);
    write(frameOf(body));
}

void PeerLine::awaitClose() {
    std::array<char, 4096> skipped;
    do {
        awaitReadable(*socket_);
    } while (!socket_->receive(skipped).empty());
}

void PeerLine::abort() {
    // Lingering for zero seconds makes the close drop unsent data and send a reset.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket_->fd(), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    close();
}

TcpPeer::TcpPeer(Manner manner) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, so the system picks a free one, which port() then reads.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    require(bind(listener_.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
            "no free port");
    // A bound socket that does not listen has connects refused, while its port stays taken. With a
    // backlog of 0 the one connection made below fills the queue, and later connects wait without
    // an answer.
    if (manner != Manner::Refusing) listen(listener_.fd(), manner == Manner::Deaf ? 0 : SOMAXCONN);
    if (manner == Manner::Deaf) backlogFiller_ = Network::tcp_connect(kHost, port(), {});
}

PeerLine TcpPeer::accept() {
    awaitReadable(listener_);
    return PeerLine(::accept(listener_.fd(), nullptr, nullptr));
}

void HttpExchange::answer(std::string_view content, int status) {
    answerRaw(
        fmt::format("HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\n\r\n{}", status, content.size(), content));
}

void HttpExchange::answerRaw(std::string_view bytes) {
    // Counted before the write, as the transfer may end at any time after it. With two under way,
    // the wait lasts until at most one is left.
    const int before = httpClient().transferring();
    line.write(bytes);
    line.close();
    awaitThat([&] { return httpClient().transferring() < before; });
    // Runs the completion on this thread, so its effects are there on return.
    httpClient().poll();
}

std::string HttpPeer::url() const {
    return fmt::format("http://{}:{}", TcpPeer::kHost, peer_.port());
}

void HttpPeer::serveTheGame() const {
    api().setUrl(url() + "/api.php?");
    api().setImageUrl(url());
}

HttpExchange HttpPeer::next() {
    constexpr std::string_view kLengthHeader = "Content-Length: ";
    HttpExchange exchange{peer_.accept()};
    std::string head;
    while (!head.ends_with("\r\n\r\n")) head += exchange.line.read(1);
    // The first two words of the request line; the protocol version is left unread.
    std::istringstream(head) >> exchange.method >> exchange.target;
    // Found only in this exact spelling. Without the header the body stays empty.
    if (const auto at = head.find(kLengthHeader); at != std::string::npos) {
        // stoul() stops at the carriage return after the digits.
        exchange.body = exchange.line.read(std::stoul(head.substr(at + kLengthHeader.size())));
    }
    return exchange;
}

}  // namespace support
