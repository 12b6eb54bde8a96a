/// Takes HTTP requests on loopback, one for each connection, on a thread of its own that waits for none of
/// them: a request that comes slowly, or whose answer comes late, holds nothing but its connection.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/net/Http.h"

namespace standin {

class HttpListener {
public:
    /// Called on the listener's thread with each request that has come whole. `deliver` may be called on any
    /// thread, once; the connection waits for it until the listener stops.
    using Handler = std::function<void(HttpRequest request, Deliver deliver)>;

    explicit HttpListener(Handler handler);
    /// Gives the answers that are on their way a moment to go out, then closes every connection.
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// Port 0 asks for a free one. Returns the port, or 0 when it is taken.
    int bind(int port);
    void start();

private:
    struct Loop;
    std::shared_ptr<Loop> loop_;  ///< shared with the answers on their way, which post to it
    std::thread thread_;
};

}  // namespace standin
