/// One long-lived TCP connection to a game server, which the main thread works without ever waiting.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/model/WalletClock.h"
#include "net/JPacket.h"
#include "net/Socket.h"

namespace cardhall {

namespace localtable {
class LocalServer;
}

enum class Connection {
    Table = 1,
    Broadcast = 2,
    Caipiao = 3,
    Wanren = 4,
    FriendChat = 6,
    Longhu = 7,
    Yuxiaxie = 8,
    RedPacket = 10,
};

/// In the order in which launch starts them.
inline constexpr std::array kConnections{Connection::Broadcast, Connection::Table,      Connection::Caipiao,
                                         Connection::Wanren,    Connection::FriendChat, Connection::Longhu,
                                         Connection::Yuxiaxie,  Connection::RedPacket};

struct TcpRequest {
    enum Kind { CONNECT_REQ = 0, DISCONNECT_REQ = 1, DATA_REQ = 2 };

    Kind kind;
    std::string text;  ///< of DATA_REQ: one framed packet
};

struct TcpResponse {
    enum Kind {
        CONNECT_OK_RES = 0,
        CONNECT_ERROR_RES = 1,  ///< every attempt failed
        SEND_DATA_OK_RES = 2,
        RECV_DATA_RES = 4,
        DISCONNECT_RES = 6,  ///< the socket is closed already
    };

    Kind kind;
    std::string text;  ///< of RECV_DATA_RES: one body, still scrambled
    /// When it happened; of RECV_DATA_RES, when the body was read off the socket, which is how new the values
    /// in it are.
    WalletClock::Moment arrived = WalletClock::now();
};

/// A request thread connects, writes and closes; a response thread reads frames. The client neither logs in
/// nor reconnects: that is for whoever polls get(). Its operations belong to the main thread.
class ComTcpClient {
public:
    /// How far a connection has got, for telling when nothing is on its way.
    struct Traffic {
        bool busy = false;  ///< requests are queued or being worked on
        int localPort = 0;  ///< 0 while no socket is open
        /// On the open socket. Bytes count as read once the frames they complete are queued.
        std::uint64_t bytesWritten = 0, bytesRead = 0;
        std::size_t responses = 0;  ///< waiting for get()
    };

    /// Made, with its threads, on first use.
    static ComTcpClient& getInstance(int id);
    static ComTcpClient& getInstance(Connection id) { return getInstance(static_cast<int>(id)); }

    explicit ComTcpClient(int id);
    ~ComTcpClient();

    /// These apply from the next connect on.
    void set_host_port(std::string host, int port);
    void setConnectPolicy(const ConnectPolicy& policy);

    /// Drops the previous connection at once, with all that it had queued.
    void connect();
    /// At once, or after the requests that are queued. There is no response.
    void disconnect(bool now);

    void send(JPacket packet) { send_data(packet.end().tostring()); }
    void send_data(std::string framed);

    /// Hands the oldest response to `take`, and says whether there was one. Whatever the handling of a
    /// message writes to the wallet is a push, as new as the moment the message came off the socket, however
    /// long it then waited for this call.
    bool receive(const std::function<void(TcpResponse&)>& take);
    /// Drops the queued messages and confirmations, and returns the messages, oldest first. Connection events
    /// stay, or no login would follow them.
    std::vector<TcpResponse> reset_response_queue();
    /// Queues responses again, ahead of all others and in their order: what a reset should have kept.
    void unget(std::vector<TcpResponse> responses);

    /// In local mode a landlord table inside the process takes the place of the server. Its messages are
    /// plain JSON text both ways, so send with send_data(); there are no send confirmations.
    void set_local(bool on);
    localtable::LocalServer& localTable() { return *localTable_; }
    /// How the local table's robots move, and how it answers. Callable from any thread.
    void put_into_request(std::string text);
    void put_into_response(std::string text);

    /// Callable from any thread.
    Traffic traffic() const;
    /// Shows `observer` every message at the moment it is handed over for sending.
    void observeSent(std::function<void(JsonView)> observer) { observer_ = std::move(observer); }
    /// The same for those that get() hands out.
    void observeReceived(std::function<void(JsonView)> observer) { receiveObserver_ = std::move(observer); }

private:
    using Lock = std::unique_lock<std::mutex>;

    // Each of these is called with the mutex held. Those given the lock release it while they wait.
    void put(TcpRequest request);
    void process(const TcpRequest& request, Lock& lock);
    void local_process(const TcpRequest& request, Lock& lock, const std::stop_token& stop);
    void connect_req(Lock& lock);
    void write(std::string_view bytes, Lock& lock);
    void read_res(Lock& lock);
    void reset_connect();
    void loseConnection();

    void requestThread(const std::stop_token& stop);
    void responseThread(const std::stop_token& stop);

    std::optional<TcpResponse> get();

    const int id_;
    std::function<void(JsonView)> observer_, receiveObserver_;
    const std::unique_ptr<localtable::LocalServer> localTable_;
    std::atomic<bool> localMode_ = false;

    mutable std::mutex mutex_;  ///< guards the members from here to the threads
    std::string host_;
    int port_ = 0;
    ConnectPolicy policy_;
    std::deque<TcpRequest> requestQueue_;
    std::deque<TcpResponse> responseQueue_;
    bool processing_ = false;
    std::stop_source connecting_;     ///< abandons the connect under way
    std::shared_ptr<Socket> socket_;  ///< null while not connected
    std::uint64_t bytesWritten_ = 0, bytesRead_ = 0;
    std::condition_variable_any requestQueued_, socketOpened_;

    std::jthread requestThread_, responseThread_;
};

/// `connection(Connection::Table).send(JPacket(Cmd::Fold))`.
inline ComTcpClient& connection(Connection id) {
    return ComTcpClient::getInstance(id);
}

}  // namespace cardhall
