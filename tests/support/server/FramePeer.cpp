/*
 * Speaks the framed protocol in step with a server whose counters it can read. written_ and read_
 * total the bytes at this end, and traffic() finds the server's totals for the same connection.
 * send() waits until the server has handled all that was written, and take() reads until it has
 * all that was sent. Bytes must therefore pass through write() and read(), or the totals no longer
 * match.
 */
#include "support/server/FramePeer.h"

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

namespace support {
namespace {

using namespace standin;
using asio::ip::tcp;

constexpr int kLoginRequest = 1001;
constexpr int kHeaderSize = 4;

/// Each look is a trip to the server thread, so this does not spin. The limit only turns a hang into a
/// failure.
void await(const char* what, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + 1min;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error(fmt::format("the server never {}", what));
    }
}

}  // namespace

std::vector<int> Messages::cmds() const {
    std::vector<int> found;
    for (const Json::Value& message : all) found.push_back(message["cmd"].asInt());
    return found;
}

std::vector<Json::Value> Messages::with(int cmd) const {
    std::vector<Json::Value> found = all;
    std::erase_if(found, [cmd](const Json::Value& message) { return message["cmd"].asInt() != cmd; });
    return found;
}

Json::Value Messages::last(int cmd) const {
    // with() would be empty here, and back() on an empty vector is undefined.
    if (!has(cmd))
        throw std::runtime_error(fmt::format("no message {} among [{}]", cmd, fmt::join(cmds(), " ")));
    return with(cmd).back();
}

// io stands before stream because the stream is built on it and must be destroyed first.
struct FramePeer::Socket {
    asio::io_context io;
    tcp::socket stream{io};
};

FramePeer::FramePeer(Server& server, const std::string& service)
    : server_(server), service_(service), socket_(std::make_unique<Socket>()) {
    scrambleByte_ = static_cast<char>(parseJson(server.clientConfig()).value()["scramble_byte"].asInt());
    socket_->stream.connect(tcp::endpoint(asio::ip::make_address(kLoopback), server.portOf(service)));
    socket_->stream.set_option(tcp::no_delay(true));
    localPort_ = socket_->stream.local_endpoint().port();
    // connect() can return before the server lists the connection. Until then traffic() is empty,
    // which awaitHandled() would take for a closed connection and so for done.
    await("accepted", [this] { return isOpen(); });
}

// Defaulted here, where Socket is complete, as the unique_ptr needs in order to delete it.
FramePeer::FramePeer(FramePeer&&) noexcept = default;
FramePeer::~FramePeer() = default;

void FramePeer::send(int cmd, Json::Value members) {
    members["cmd"] = cmd;
    write(frameOf(styledJson(members)));
    awaitHandled();
}

void FramePeer::logIn(int uid, const std::string& skey) {
    send(kLoginRequest, object({{"uid", uid}, {"skey", skey}}));
}

Messages FramePeer::take() {
    // One snapshot sets the goal, so messages sent during the loop are left for the next take().
    const std::optional<PeerTraffic> counts = traffic();
    if (!counts) throw std::runtime_error("the connection is closed");
    Messages messages;
    while (read_ < counts->bytesSent) {
        const std::string header = read(kHeaderSize);
        std::size_t size = 0;
        // The length is little-endian, so the last byte goes in first: 2C 01 00 00 gives 300. The
        // cast keeps bytes above 7F from turning negative.
        for (int i = kHeaderSize - 1; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(header[i]);
        messages.all.push_back(parseJson(scrambled(read(size))).value());
    }
    return messages;
}

Messages FramePeer::ask(int cmd, Json::Value members) {
    send(cmd, std::move(members));
    return take();
}

void FramePeer::close() {
    socket_->stream.close();
    awaitClosed();
}

std::string FramePeer::frameOf(std::string text) const {
    std::string header;
    // The header holds the length of the body alone and stays unscrambled.
    for (int i = 0; i < kHeaderSize; ++i) header += static_cast<char>(text.size() >> (8 * i));
    return header + scrambled(std::move(text));
}

void FramePeer::write(const std::string& bytes) {
    written_ += asio::write(socket_->stream, asio::buffer(bytes));
}

void FramePeer::awaitHandled() {
    await("handled a message", [this] {
        const std::optional<PeerTraffic> counts = traffic();
        // A connection that is gone counts as handled, so a message the server answers by closing
        // does not run into the limit.
        return !counts || counts->bytesHandled == written_;
    });
}

void FramePeer::awaitClosed() {
    await("closed", [this] { return !isOpen(); });
}

std::optional<PeerTraffic> FramePeer::traffic() const {
    for (const PeerTraffic& peer : server_.traffic()) {
        // The port that is local here is the remote one to the server, which tells apart several
        // peers of one service.
        if (peer.service == service_ && peer.remotePort == localPort_) return peer;
    }
    return std::nullopt;
}

std::string FramePeer::scrambled(std::string text) const {
    // XOR undoes itself, so the same call scrambles and unscrambles.
    for (char& byte : text) byte ^= scrambleByte_;
    return text;
}

std::string FramePeer::read(std::size_t size) {
    std::string bytes(size, '\0');
    read_ += asio::read(socket_->stream, asio::buffer(bytes));
    return bytes;
}

}  // namespace support
