/*
 * Runs HTTP transfers through one libcurl multi handle, which a worker thread drives. send()
 * configures a transfer, queues it and wakes the thread; the thread adds it to the multi handle
 * and, once it ends, moves it to a list that poll() empties, calling the completions on its
 * caller's thread. A mutex guards the lists while the thread runs, and waking is the one multi
 * call made from outside during that time.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <list>
#include <thread>
#include <utility>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr long kTransferTimeoutSeconds = 60;
constexpr long kMaxRedirects = 5;
// Not a delay for new work: socket activity, libcurl's own timers and curl_multi_wakeup() all end
// the wait early.
constexpr int kIdleWaitMs = 60'000;
constexpr std::size_t kMaxBodySize = 16 << 20;

struct Transfer {
    Handle<CURL, curl_easy_cleanup> handle{curl_easy_init()};
    Handle<curl_slist, curl_slist_free_all> headers;
    HttpResponse response;
    HttpClient::Completion completion;
};

// Returning less than `count` makes libcurl abort the transfer, so a body over 16 MiB ends with
// status 0 and keeps only the bytes that came before.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

// Guesses a missing scheme, so "localhost:8080/x" yields the host "localhost". A URL that cannot
// be parsed counts as remote. For a loopback host, configure() sets an empty proxy, which
// overrides any from the environment.
bool isLoopback(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parts(curl_url());
    char* name = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) return false;
    const Handle<char, curl_free> owner(name);
    const std::string_view host = name;
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

// libcurl keeps only a pointer to the headers, so the transfer owns them. The body it copies, and
// the size must be set first, or it would measure up to the first zero byte. "Expect:" without a
// value drops that header, and with it the wait for the server's go-ahead.
void setBody(Transfer& transfer, const std::string& body) {
    CURL* handle = transfer.handle.get();
    transfer.headers.reset(
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/octet-stream"), "Expect:"));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body.data());
}

void configure(Transfer& transfer, const HttpRequest& request) {
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout->count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name look-up that hangs would hold up the other transfers and the exit.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // On a reused connection that dies, libcurl repeats the request, and a request may be a purchase.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    // libcurl holds this address until the transfer ends, so the Transfer must stay where it is;
    // list nodes and splice() see to that.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    if (isLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (request.body) setBody(transfer, *request.body);
}

}  // namespace

/// A transfer moves from `queued_` through `running_` to `ended_`, and never in memory.
class HttpClient::Worker {
public:
    // The wake-up ends a poll in progress, or the next one if none has begun. Only after the join
    // may `running_` be read without the lock; its handles must leave the multi handle before they
    // are cleaned up.
    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
        thread_.join();
        for (Transfer& transfer : running_) curl_multi_remove_handle(multi_.get(), transfer.handle.get());
    }

    void start(const HttpRequest& request, Completion completion) {
        // Held until the transfer is configured, since the worker could otherwise admit it half
        // set up.
        const std::lock_guard lock(mutex_);
        Transfer& transfer = queued_.emplace_back();
        transfer.completion = std::move(completion);
        configure(transfer, request);
        curl_multi_wakeup(multi_.get());
    }

    std::list<Transfer> takeEnded() {
        const std::lock_guard lock(mutex_);
        return std::exchange(ended_, {});
    }

    int unfinished() const {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(queued_.size() + running_.size());
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            admitQueued();
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
                // Both values are passed by copy, because removing the handle inside finish()
                // invalidates `message`.
                finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi_.get(), nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void admitQueued() {
        const std::lock_guard lock(mutex_);
        for (Transfer& transfer : queued_) curl_multi_add_handle(multi_.get(), transfer.handle.get());
        running_.splice(running_.end(), queued_);
    }

    void finish(CURL* handle, CURLcode result) {
        const Moment ended = nextMoment();
        long status = 0;
        if (result == CURLE_OK) {
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        } else {
            logInfo("HttpClient: transfer failed [{}]", curl_easy_strerror(result));
        }
        curl_multi_remove_handle(multi_.get(), handle);

        const std::lock_guard lock(mutex_);
        const auto transfer =
            std::ranges::find_if(running_, [&](const Transfer& each) { return each.handle.get() == handle; });
        transfer->handle.reset();
        transfer->response.status = static_cast<int>(status);
        transfer->response.ended = ended;
        ended_.splice(ended_.end(), running_, transfer);
    }

    Handle<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    mutable std::mutex mutex_;
    std::list<Transfer> queued_, running_, ended_;
    // Declared last, so the thread starts when the members it uses exist.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!worker_) worker_ = std::make_unique<Worker>();
    // A request with 5 seconds sets 5 for those after it too, until one brings its own.
    connectTimeout_ = request.connectTimeout.value_or(connectTimeout_);
    request.connectTimeout = connectTimeout_;
    ++inFlight_;
    worker_->start(request, std::move(completion));
}

void HttpClient::poll() {
    if (!worker_) return;
    // The ended list is taken whole and walked without the lock, so a completion may call send().
    // inFlight() still counts a transfer during its own completion.
    for (const Transfer& transfer : worker_->takeEnded()) {
        transfer.completion(transfer.response);
        --inFlight_;
    }
}

int HttpClient::transferring() const {
    return worker_ ? worker_->unfinished() : 0;
}

std::string percentEncode(std::string_view text) {
    if (text.empty()) return {};  // to libcurl a length of 0 means "measure it"
    const Handle<char, curl_free> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return encoded.get();
}

}  // namespace engine
