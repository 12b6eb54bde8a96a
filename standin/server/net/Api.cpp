/*
 * Turns HTTP requests into calls of named actions and their answers into responses. serve() passes
 * the API path to serveAction(), which finds the action, and perform() checks the parameters and
 * the caller before the handler runs. The answer returns through nested callbacks, at once or
 * later: extensions add to it, then it is wrapped in an envelope and compressed, except for
 * uploads.
 */
#include "server/net/Api.h"

#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

#include "server/base/Crypto.h"

namespace standin {
namespace {

// What the client's inflater takes and gives.
constexpr std::size_t kLargestPacked = 20'480, kLargestUnpacked = 81'920;

std::string gzip(std::string_view text) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    constexpr int kGzipWindow = MAX_WBITS + 16, kMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("no memory to compress an answer");
    }
    // deflateBound gives the most that this input can need, so the single deflate call below can
    // finish the stream. The string is cut to the real size afterwards.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = text.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Json::Value envelope(const Answer& answer) {
    return object({{"ret", answer.ret}, {"desc", answer.desc}, {"data", answer.data}});
}

}  // namespace

Answer refuse(int code, std::string desc) {
    Answer answer;
    answer.ret = code;
    answer.desc = std::move(desc);
    return answer;
}

Api::Api(const Accounts& accounts, Sessions& sessions, std::string signingKey)
    : accounts_(accounts), sessions_(sessions), signingKey_(std::move(signingKey)) {}

void Api::action(const std::string& name, Handler handler, Access access) {
    // A plain action is a deferred one that replies before it returns, so perform() has one kind
    // of handler to deal with.
    deferredAction(
        name, [handler = std::move(handler)](const Call& call, const Reply& reply) { reply(handler(call)); },
        access);
}

void Api::deferredAction(const std::string& name, DeferredHandler handler, Access access) {
    if (!actions_.emplace(name, Action{std::move(handler), access}).second) {
        throw std::logic_error(fmt::format("two features answer {}", name));
    }
}

void Api::applyExtensions(const std::string& name, const Call& call, Json::Value& data) const {
    // Extensions of one name run in the order they were added, and each sees what the earlier ones
    // wrote.
    const auto [first, last] = extensions_.equal_range(name);
    for (auto extension = first; extension != last; ++extension) extension->second(call, data);
}

void Api::serve(const HttpRequest& request, const Deliver& deliver) {
    if (request.path.starts_with(kPath)) return serveAction(request, deliver);
    // The first match answers. The map sorts "/a" before "/a/b", so of two nested prefixes the
    // shorter one takes the request.
    for (const auto& [prefix, route] : routes_) {
        if (request.path.starts_with(prefix)) return deliver(route(request));
    }
    deliver({kHttpNotFound});
}

void Api::serveAction(const HttpRequest& request, const Deliver& deliver) {
    const auto found = actions_.find(request.field("action"));
    if (found == actions_.end()) {
        // The refusal is in "ret" only: the HTTP status is still 200.
        return deliver(compressed(envelope(refuse(ret::kUnknownAction, "暂不支持此功能"))));
    }
    const std::string& name = found->first;
    const Action& action = found->second;
    // The callback may run after this function has returned, so it copies `deliver`. It can refer
    // to the name and the action because they live in the map's nodes, which stay in place when
    // others are added.
    perform(name, action, request, [this, &name, &action, deliver](const Answer& answer) {
        Json::Value reply = envelope(answer);
        if (tamper) tamper(name, reply);
        deliver(action.access == Access::Upload ? plain(reply) : compressed(reply));
    });
}

void Api::perform(const std::string& name, const Action& action, const HttpRequest& request,
                  const Reply& reply) {
    // What a deferred answer's extensions read, after the request has gone.
    struct Kept {
        Json::Value params;
        std::string body;
        Call call;
    };
    std::optional<Json::Value> params = parseJson(request.field("param"));
    if (!params) return reply(refuse("参数错误"));
    const auto kept = std::make_shared<Kept>(Kept{std::move(*params), request.body});
    // The call only views its parameters and body, so it is filled in after both have reached
    // their final place in `kept`. Views of the local values would dangle once a deferred handler
    // had returned.
    Call& call = kept->call = {.params = kept->params, .body = kept->body};

    if (action.access == Access::Signed && !isSigned(request)) {
        return reply(refuse(ret::kNotAuthorised, "签名错误"));
    }
    if (action.access == Access::Session || action.access == Access::Upload) {
        const int uid = JsonView(Json::Value(request.field("uid"))).asId();
        const Sessions::Standing standing = sessions_.use(uid, request.field("skey"));
        if (standing == Sessions::Standing::Replaced)
            return reply(refuse(ret::kLoggedInElsewhere, "您的账号已在别处登录"));
        if (standing != Sessions::Standing::Valid)
            return reply(refuse(ret::kNotAuthorised, "登录已失效，请重新登录"));
        call.account = accounts_.get(uid);
    }

    // Holding `kept` here keeps the call's views valid until the answer comes. Refusals go out
    // without extensions.
    action.handler(call, [this, &name, kept, reply](Answer answer) {
        // A login applies its extensions itself, once it knows the account.
        if (answer.ret == ret::kOk && name != kAnyLogin) applyExtensions(name, kept->call, answer.data);
        reply(std::move(answer));
    });
}

bool Api::isSigned(const HttpRequest& request) const {
    // The signature covers the decoded parameter text without the blanks around it, followed by
    // the key, so both sides must trim alike.
    return sameSecret(request.field("skey"), md5Of(trimmed(request.field("param")) + signingKey_));
}

HttpResponse Api::compressed(const Json::Value& answer) {
    const std::string text = compactJson(answer);
    std::string packed = gzip(text);
    // Both sizes need the check: 100,000 equal letters pack into far less than 20 KB but would
    // still overrun the unpacked limit.
    if (text.size() > kLargestUnpacked || packed.size() > kLargestPacked) {
        throw std::length_error(fmt::format(
            "an answer of {} bytes, {} compressed, is too large for the client", text.size(), packed.size()));
    }
    return {kHttpOk, std::move(packed)};
}

HttpResponse Api::plain(const Json::Value& answer) {
    return {kHttpOk, compactJson(answer), "application/json"};
}

}  // namespace standin
