/// Scripted servers on loopback, for the answers that a sound server never gives. The test's own thread plays
/// them, step by step; a step that never gets its turn throws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/JsonView.h"
#include "net/Socket.h"

namespace support {

/// Lets the other threads run until the condition holds.
void awaitThat(const std::function<bool()>& condition);

std::string gzipped(std::string_view text);

/// The server's end of one connection, which closes with it.
class PeerLine {
public:
    explicit PeerLine(int fd);

    std::string read(std::size_t count);
    void write(std::string_view bytes);

    /// Framed and scrambled as the game servers do it.
    Json::Value readMessage();
    void writeMessage(std::string_view json);

    /// Skips what the client still sends, until it closes its end.
    void awaitClose();
    void close() { socket_.reset(); }
    /// Closes with a reset rather than in good order.
    void abort();

private:
    std::unique_ptr<cardhall::Socket> socket_;
};

class TcpPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    enum class Manner {
        Listening,
        Refusing,
        Deaf,  ///< a connect neither succeeds nor fails
    };

    explicit TcpPeer(Manner manner = Manner::Listening);

    int port() const { return listener_.localPort(); }
    PeerLine accept();

private:
    cardhall::Socket listener_;
    std::shared_ptr<cardhall::Socket> backlogFiller_;
};

/// A request that waits for its answer.
struct HttpExchange {
    /// Each of these returns once the client has run its completion.
    void answer(std::string_view content, int status = 200);
    void answerGzipped(std::string_view json) { answer(gzipped(json)); }
    /// Writes the bytes as they are and closes.
    void answerRaw(std::string_view bytes);

    PeerLine line;
    std::string method;
    std::string target;  ///< path and query, as they were sent
    std::string body;
};

class HttpPeer {
public:
    std::string url() const;
    /// Makes this peer both the API server and the image server of the game.
    void serveTheGame() const;

    HttpExchange next();

private:
    TcpPeer peer_;
};

}  // namespace support
