/// The HTTP API: actions by name, who may call them, and the form of their answers.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/accounts/Accounts.h"
#include "server/accounts/Sessions.h"
#include "server/base/Json.h"
#include "server/net/Http.h"

namespace standin {

/// Values of "ret" that mean the same for every action. Features have more of their own.
namespace ret {
constexpr int kOk = 0;
constexpr int kUnknownAccount = 301;  ///< sends a client that is logging in to the login screen
constexpr int kRefused = 400;         ///< any refusal that the client does not tell apart
constexpr int kNotAuthorised = 401;
constexpr int kUnknownAction = 404;
constexpr int kLoggedInElsewhere = 505;  ///< throws the client out, whatever the action
}  // namespace ret

/// A handler returns its "data", or refuse().
struct Answer {
    Answer(Json::Value data = object()) : data(std::move(data)) {}

    Json::Value data;
    int ret = ret::kOk;
    std::string desc;
};

Answer refuse(int code, std::string desc);
inline Answer refuse(std::string desc) {
    return refuse(ret::kRefused, std::move(desc));
}

/// Good until the handler returns; a deferred handler copies what it needs later.
struct Call {
    Account account;  ///< as it was when the call came; uid 0 unless the action needs a session
    JsonView params;
    std::string_view body;  ///< of an upload
};

enum class Access {
    Session,  ///< needs a uid and its session key
    Public,
    Signed,  ///< needs the signature of the parameters
    Upload,  ///< as Session, and answers without compression
};

class Api {
public:
    using Handler = std::function<Answer(const Call&)>;
    /// Gives the answer of a deferred action. Call it once, in the handler's step or in a later one.
    using Reply = std::function<void(Answer)>;
    using DeferredHandler = std::function<void(const Call&, const Reply&)>;
    using Extension = std::function<void(const Call&, Json::Value& data)>;
    using Route = std::function<HttpResponse(const HttpRequest&)>;

    static constexpr const char* kPath = "/api.php";
    /// For extend(): every way of logging in or registering. The call has the account.
    static constexpr const char* kAnyLogin = "Login";

    Api(const Accounts& accounts, Sessions& sessions, std::string signingKey);

    /// What a handler has stored stays when it refuses, and is undone when it throws. An answer too large for
    /// the client (80 KB, or 20 KB compressed) is a fault.
    void action(const std::string& name, Handler handler, Access access = Access::Session);
    /// For an action that waits for something, such as the Worker, before it answers.
    void deferredAction(const std::string& name, DeferredHandler handler, Access access = Access::Session);
    /// Adds members to the successful answers of someone else's action, such as "HeartBeat" or "GameConf".
    void extend(const std::string& name, Extension extension) {
        extensions_.emplace(name, std::move(extension));
    }
    void applyExtensions(const std::string& name, const Call& call, Json::Value& data) const;
    /// Serves the paths that start with `prefix`, outside the actions.
    void route(std::string prefix, Route route) { routes_.emplace(std::move(prefix), std::move(route)); }

    /// Delivers the answer in this step or a later one.
    void serve(const HttpRequest& request, const Deliver& deliver);

    /// For tests: changes the answer of an action that has been performed.
    std::function<void(const std::string& action, Json::Value& answer)> tamper;

    static HttpResponse compressed(const Json::Value& answer);
    static HttpResponse plain(const Json::Value& answer);

private:
    struct Action {
        DeferredHandler handler;
        Access access;
    };

    void serveAction(const HttpRequest& request, const Deliver& deliver);
    void perform(const std::string& name, const Action& action, const HttpRequest& request,
                 const Reply& reply);
    bool isSigned(const HttpRequest& request) const;

    const Accounts& accounts_;
    Sessions& sessions_;
    std::string signingKey_;
    std::map<std::string, Action> actions_;
    std::multimap<std::string, Extension> extensions_;
    std::map<std::string, Route> routes_;
};

}  // namespace standin
