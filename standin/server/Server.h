/// The stand-in server: the HTTP API and every game server, on loopback, running from construction to
/// destruction. Its members may be called from any thread but its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "server/Context.h"
#include "server/Options.h"
#include "server/net/Network.h"
#include "server/net/Rehearsal.h"

namespace standin {

class Server {
public:
    /// Throws a std::exception with a one-line reason when the directory or the port cannot be used.
    explicit Server(const Options& options);
    ~Server();

    /// The text of a client's --config file: api_url, image_url, their test twins, signing_key,
    /// scramble_byte.
    std::string clientConfig() const;
    int port() const;
    int portOf(const std::string& service) const;

    /// Calls `function(Context&)` on the server thread, and returns its result or throws what it threw.
    template <class Function>
    auto run(Function function) {
        using Result = std::decay_t<std::invoke_result_t<Function, Context&>>;
        if constexpr (std::is_void_v<Result>) {
            execute(function);
        } else {
            std::optional<Result> result;
            execute([&](Context& context) { result.emplace(function(context)); });
            return std::move(*result);
        }
    }

    /// Moves a manual clock, and returns when the timers that fell due have run.
    void advance(Duration duration);
    /// A connection appears once it has been accepted, and goes when either side has closed it.
    std::vector<PeerTraffic> traffic();
    void dropConnections(const std::string& service);
    /// What the exceptions said that actions, hooks and timers have thrown. A sound server has none.
    std::vector<std::string> faults();

    // For tests. `action` is the name of an action, or the path of any other request, such as "/pay".
    /// Until unscript(), answers with this {"ret", "data", "desc"}, compressed, and does not perform the
    /// action.
    void script(const std::string& action, const Json::Value& answer);
    /// The same with an HTTP status and the exact bytes of the body.
    void script(const std::string& action, int status, std::string body);
    void unscript(const std::string& action);
    /// Until release(), performs the action but keeps its answers back.
    void hold(const std::string& action);
    void release(const std::string& action);
    /// Delivers the oldest answer kept back, and goes on holding that action's.
    void releaseOldest(const std::string& action);
    /// How many answers are being kept back.
    int heldAnswers();
    /// Oldest first; all of them when no action is named. Needs Options::recordRequests.
    std::vector<RecordedRequest> requests(const std::string& action = {});
    /// As many as requests() gives, without copying them.
    std::size_t countRequests(const std::string& action = {});

private:
    void execute(const std::function<void(Context&)>& function);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace standin
