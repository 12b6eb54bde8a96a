/// HTTP transfers that run side by side on a worker thread and complete on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Arrivals.h"
#include "engine/base/Singleton.h"

namespace engine {

struct HttpRequest {
    std::string url;                  ///< http when it names no scheme
    std::optional<std::string> body;  ///< makes it a POST
    /// Without one, that of the previous request stays in force.
    std::optional<std::chrono::seconds> connectTimeout;
};

struct HttpResponse {
    bool succeeded() const { return status == 200; }

    int status = 0;  ///< 0 when no whole answer came
    std::string body;
    /// When the transfer ended, on the worker's thread, which is as new as its answer is.
    Moment ended = 0;
};

class HttpClient : public Singleton<HttpClient> {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Abandons the transfers under way, without their completions.
    ~HttpClient();

    void send(HttpRequest request, Completion completion);

    /// Calls the completions of the transfers that have ended; the director's job.
    void poll();

    /// The requests whose completion has not been called yet.
    int inFlight() const { return inFlight_; }
    /// Those of them that are still on the network; the rest only wait for poll().
    int transferring() const;

private:
    class Worker;

    std::chrono::seconds connectTimeout_{30};
    std::atomic<int> inFlight_ = 0;
    std::unique_ptr<Worker> worker_;  ///< started by the first request
};

inline HttpClient& httpClient() {
    return HttpClient::getInstance();
}

/// Escapes all but letters, digits and "-._~", which makes any text safe inside a URL.
std::string percentEncode(std::string_view text);

}  // namespace engine
