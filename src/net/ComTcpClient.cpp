/*
 * Serves one connection with two threads and two queues. The caller's operations put requests into
 * requestQueue_, which the request thread works off one by one, while the response thread cuts
 * what the socket delivers into bodies for responseQueue_, emptied through receive(). One mutex
 * guards the queues and the socket, and is released around each wait on the network. After such a
 * wait the code compares the socket it was using with socket_, or checks its stop token, to learn
 * whether the connection was dropped meanwhile. In local mode LocalServer stands in for the
 * socket.
 */
#include "net/ComTcpClient.h"

#include <map>

#include "core/GameModel.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "net/Framing.h"
#include "net/localtable/LocalServer.h"

namespace cardhall {
namespace {

// A map never moves its elements, so the references that getInstance() gives out stay valid as
// clients are added.
struct Clients : Singleton<Clients> {
    std::mutex mutex;
    std::map<int, ComTcpClient> byId;
};

/// Calls something that waits, letting the other threads in meanwhile.
template <class Wait>
auto unlocked(std::unique_lock<std::mutex>& lock, Wait wait) {
    // Takes the mutex again on every way out, an exception included. The result of wait() is
    // complete before the destructor locks, so only the waiting itself runs unlocked.
    struct Relock {
        std::unique_lock<std::mutex>& lock;
        ~Relock() { lock.lock(); }
    } const relock{lock};
    lock.unlock();
    return wait();
}

}  // namespace

// try_emplace builds the client in place, and only if the id is new; a client holds a mutex and
// running threads, so it could not be moved in.
ComTcpClient& ComTcpClient::getInstance(int id) {
    Clients& clients = Clients::getInstance();
    const std::lock_guard lock(clients.mutex);
    return clients.byId.try_emplace(id, id).first->second;
}

// The threads start inside this initialiser list and use the other members at once. They are
// declared last for that reason, which also makes them the first to be stopped and joined on
// destruction.
ComTcpClient::ComTcpClient(int id)
    : id_(id),
      localTable_(std::make_unique<localtable::LocalServer>(*this)),
      requestThread_([this](const std::stop_token& stop) { requestThread(stop); }),
      responseThread_([this](const std::stop_token& stop) { responseThread(stop); }) {}

ComTcpClient::~ComTcpClient() {
    const Lock lock(mutex_);
    // A stopped requestThread() would still work off what is queued, because its wait goes on
    // returning true while the queue has entries.
    requestQueue_.clear();
    reset_connect();
}

void ComTcpClient::set_host_port(std::string host, int port) {
    const Lock lock(mutex_);
    host_ = std::move(host);
    port_ = port;
}

void ComTcpClient::setConnectPolicy(const ConnectPolicy& policy) {
    const Lock lock(mutex_);
    policy_ = policy;
}

void ComTcpClient::connect() {
    const Lock lock(mutex_);
    if (localMode_) return put({TcpRequest::CONNECT_REQ});
    reset_connect();
    requestQueue_.clear();
    responseQueue_.clear();
    // Queued after the clearing, which would otherwise remove this request too.
    put({TcpRequest::CONNECT_REQ});
}

void ComTcpClient::disconnect(bool now) {
    const Lock lock(mutex_);
    if (!now || localMode_) return put({TcpRequest::DISCONNECT_REQ});
    // A connect still in the queue would open a new connection after this one was closed.
    std::erase_if(requestQueue_, [](const TcpRequest& each) { return each.kind == TcpRequest::CONNECT_REQ; });
    reset_connect();
}

void ComTcpClient::send_data(std::string framed) {
    if (localMode_) {
        localTable_->sync();
    } else if (observer_ && framed.size() > kFrameHeaderSize) {
        // The observer sees the body without its 4-byte header and unscrambled, or a null value if
        // it cannot be read.
        observer_(unscrambled(framed.substr(kFrameHeaderSize)).value_or(Json::Value()));
    }
    put_into_request(std::move(framed));
}

void ComTcpClient::set_local(bool on) {
    localMode_ = on;
}

void ComTcpClient::put_into_request(std::string text) {
    const Lock lock(mutex_);
    put({TcpRequest::DATA_REQ, std::move(text)});
}

void ComTcpClient::put_into_response(std::string text) {
    const Lock lock(mutex_);
    responseQueue_.push_back({TcpResponse::RECV_DATA_RES, std::move(text)});
}

bool ComTcpClient::receive(const std::function<void(TcpResponse&)>& take) {
    std::optional<TcpResponse> response = get();
    if (!response) return false;
    // Has to live until take() returns, as it dates what the handler writes. get() has let go of
    // the mutex by now, so the handler may send or connect through this client.
    const auto pushed = model().walletClock.pushed(response->arrived);
    take(*response);
    return true;
}

std::optional<TcpResponse> ComTcpClient::get() {
    const Lock lock(mutex_);
    if (localMode_) localTable_->sync();  // so the model holds the gold before its message is read
    if (responseQueue_.empty()) return std::nullopt;
    TcpResponse oldest = std::move(responseQueue_.front());
    responseQueue_.pop_front();
    if (receiveObserver_ && !localMode_ && oldest.kind == TcpResponse::RECV_DATA_RES) {
        receiveObserver_(unscrambled(oldest.text).value_or(Json::Value()));
    }
    return oldest;
}

// From connected, message a, sent, message b, this returns a and b and leaves connected in the
// queue.
std::vector<TcpResponse> ComTcpClient::reset_response_queue() {
    const Lock lock(mutex_);
    std::vector<TcpResponse> messages;
    std::deque<TcpResponse> events;
    for (TcpResponse& each : responseQueue_) {
        if (each.kind == TcpResponse::RECV_DATA_RES) {
            messages.push_back(std::move(each));
        } else if (each.kind != TcpResponse::SEND_DATA_OK_RES) {
            events.push_back(std::move(each));
        }
    }
    responseQueue_ = std::move(events);
    return messages;
}

void ComTcpClient::unget(std::vector<TcpResponse> responses) {
    const Lock lock(mutex_);
    responseQueue_.insert(responseQueue_.begin(), std::make_move_iterator(responses.begin()),
                          std::make_move_iterator(responses.end()));
}

ComTcpClient::Traffic ComTcpClient::traffic() const {
    const Lock lock(mutex_);
    // processing_ covers the request that has left the queue but is still being worked on.
    return {.busy = processing_ || !requestQueue_.empty(),
            .localPort = socket_ ? socket_->localPort() : 0,
            .bytesWritten = bytesWritten_,
            .bytesRead = bytesRead_,
            .responses = responseQueue_.size()};
}

void ComTcpClient::put(TcpRequest request) {
    requestQueue_.push_back(std::move(request));
    requestQueued_.notify_one();
}

void ComTcpClient::reset_connect() {
    connecting_.request_stop();
    // read_res() and write() hold the socket through pointers of their own, so letting go of this
    // one would not end it; shutting it down does.
    if (socket_) socket_->shutDown();
    socket_.reset();
    bytesWritten_ = bytesRead_ = 0;
}

// For a connection that ended by itself. A deliberate close calls reset_connect() alone and so
// leaves no event.
void ComTcpClient::loseConnection() {
    logInfo("ComTcpClient: connection lost [{}]", id_);
    reset_connect();
    responseQueue_.push_back({TcpResponse::DISCONNECT_RES});
}

void ComTcpClient::requestThread(const std::stop_token& stop) {
    Lock lock(mutex_);
    while (requestQueued_.wait(lock, stop, [this] { return !requestQueue_.empty(); })) {
        const TcpRequest request = std::move(requestQueue_.front());
        requestQueue_.pop_front();
        processing_ = true;
        localMode_ ? local_process(request, lock, stop) : process(request, lock);
        processing_ = false;
    }
}

void ComTcpClient::process(const TcpRequest& request, Lock& lock) {
    logDebug("ComTcpClient::requestThread id[{}] kind[{}]", id_, static_cast<int>(request.kind));
    switch (request.kind) {
    case TcpRequest::CONNECT_REQ: return connect_req(lock);
    case TcpRequest::DISCONNECT_REQ: return reset_connect();
    case TcpRequest::DATA_REQ: return write(request.text, lock);
    }
}

// A local connect replaces all waiting responses with one success, and a disconnect does nothing.
// Data is processed unlocked, because put_into_response() takes the same mutex.
void ComTcpClient::local_process(const TcpRequest& request, Lock& lock, const std::stop_token& stop) {
    if (request.kind == TcpRequest::CONNECT_REQ) responseQueue_ = {{TcpResponse::CONNECT_OK_RES}};
    if (request.kind == TcpRequest::DATA_REQ)
        unlocked(lock, [&] { localTable_->process(request.text, stop); });
}

void ComTcpClient::connect_req(Lock& lock) {
    // A stop request cannot be taken back, so each attempt needs a fresh source. Host, port and
    // policy are copied into the call while the mutex is held, since the setters may change them
    // during the wait.
    connecting_ = {};
    const std::stop_token abandoned = connecting_.get_token();
    auto opened = unlocked(lock, [&abandoned, host = host_, port = port_, policy = policy_] {
        return Network::tcp_connect(host, port, policy, abandoned);
    });
    // Whoever gave up this attempt wants no event from it, so even a socket that did open is
    // dropped here.
    if (abandoned.stop_requested()) return;
    if (!opened) return responseQueue_.push_back({TcpResponse::CONNECT_ERROR_RES});

    logInfo("connect is ok fd is [{}][{}].", opened->fd(), id_);
    socket_ = std::move(opened);
    responseQueue_.push_back({TcpResponse::CONNECT_OK_RES});
    socketOpened_.notify_one();
}

/// The last byte goes out under the lock, so the confirmation always comes before the server's answer.
void ComTcpClient::write(std::string_view bytes, Lock& lock) {
    // The copy keeps the socket alive while the mutex is released. If 6 of 10 bytes go out, the
    // other 4 wait for room, and the loop ends quietly if the connection was replaced meanwhile.
    // With no socket at all the first pass reports a lost connection.
    const std::shared_ptr<Socket> socket = socket_;
    while (socket == socket_) {
        const std::optional<std::size_t> count = socket ? socket->sendSome(bytes) : std::nullopt;
        if (!count) return loseConnection();
        bytesWritten_ += *count;
        bytes.remove_prefix(*count);
        if (bytes.empty()) return responseQueue_.push_back({TcpResponse::SEND_DATA_OK_RES});
        unlocked(lock, [&] { socket->awaitWritable(); });
    }
}

void ComTcpClient::responseThread(const std::stop_token& stop) {
    Lock lock(mutex_);
    while (socketOpened_.wait(lock, stop, [this] { return socket_ != nullptr; })) read_res(lock);
}

void ComTcpClient::read_res(Lock& lock) {
    const std::shared_ptr<Socket> socket = socket_;
    std::vector<char> buffer(kMaxFrameBody);
    // New for each connection, so half a frame from the last one cannot run into the first of this
    // one.
    FrameReader frames;
    while (true) {
        std::string_view bytes;
        WalletClock::Moment arrived = 0;
        std::vector<std::string> bodies = unlocked(lock, [&] {
            bytes = socket->receive(buffer);
            // Read before the mutex is taken again, so that waiting for it does not make the
            // message look newer.
            arrived = WalletClock::now();
            return frames.feed(bytes);
        });
        if (socket != socket_) return;  // whoever closed it has said all there is to say
        for (std::string& body : bodies)
            responseQueue_.push_back({TcpResponse::RECV_DATA_RES, std::move(body), arrived});
        bytesRead_ += bytes.size();
        // Comes after the queuing, so bodies completed by the last bytes are handed out ahead of
        // the disconnect.
        if (bytes.empty() || frames.isBroken()) return loseConnection();
    }
}

}  // namespace cardhall
