/// Takes HTTP requests on loopback, on threads of its own.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/net/Http.h"

namespace standin {

class HttpListener {
public:
    /// Called on any of the listener's threads.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpListener(Handler handler);
    /// Waits for the requests that are being answered.
    ~HttpListener();

    /// Port 0 asks for a free one. Returns the port, or 0 when it is taken.
    int bind(int port);
    void start();

private:
    class Library;
    std::unique_ptr<Library> server_;
    std::thread thread_;
};

}  // namespace standin
