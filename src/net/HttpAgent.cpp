/*
 * Sends API requests and keeps one packet per action code for the answer. call() stamps the packet
 * with the send time and the account, and httpCallback() stores an answer only if it still matches
 * that stamp. The caller then collects it with take(), which checks once more. Later requests for
 * the same action reuse the packet, so only the newest one counts.
 */
#include "net/HttpAgent.h"

#include <charconv>

#include "core/Config.h"
#include "core/GameModel.h"
#include "core/MD5.h"
#include "core/Routes.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"

namespace cardhall {
namespace {

// Trims its own copy, so the parameter text in the URL stays as it was.
std::string signatureOf(std::string paramText) {
    Utils::trim(paramText);
    return MD5::MD5CalString(paramText + config().signing_key);
}

std::string field(std::string_view key, std::string_view value) {
    return fmt::format("&{}={}", key, percentEncode(value));
}

// Keeps the body as received if it does not unzip, and then calls it Unusable. A body that unzips
// but does not parse, or parses to null, is Unusable too.
HttpStatus store(const HttpResponse& response, HttpPacket& packet) {
    if (!response.succeeded()) return HttpStatus::NoResponse;
    const std::optional<std::string> inflated = Utils::ungzip(response.body);
    packet.body = inflated.value_or(response.body);
    if (!inflated) return HttpStatus::Unusable;
    packet.reply = parseAnswer(packet.body).value_or(Json::Value());
    return packet.reply.isNull() ? HttpStatus::Unusable : HttpStatus::Parsed;
}

}  // namespace

std::optional<Reply> HttpPacket::take() {
    if (isPending()) return std::nullopt;
    // Setting the status back to Pending hands each answer out once; the next call returns nothing
    // until another arrives.
    const HttpStatus outcome = std::exchange(status, HttpStatus::Pending);
    // The account may have been left between the answer's arrival and this call.
    if (!isLatest(moments.sent)) return std::nullopt;
    return Reply(outcome, reply, moments);
}

bool HttpPacket::isLatest(WalletClock::Moment sent) const {
    return sent == requested && !model().walletClock.isLeft(account);
}

WalletClock::Writing Reply::answering() const {
    return model().walletClock.answering(moments_);
}

void HttpPacket::awaitedBy(const engine::Mortal& waiter) const {
    model().walletClock.awaitBy(requested, waiter.lifetime());
}

void HttpAgent::setUidAndSkey(int uid, std::string skey) {
    uidText_ = std::to_string(uid);
    skey_ = std::move(skey);
}

HttpPacket& HttpAgent::getHttpPacket(std::string_view code) {
    int number = 0;
    // Text that does not start with a number leaves 0 in place.
    std::from_chars(code.data(), code.data() + code.size(), number);
    return packets_[number];
}

std::string HttpAgent::urlOf(const ApiAction& action, Text paramText) const {
    const std::string version = field("ver", model().verName);
    // A lambda, so that the hash is computed only for the two signed identities. It covers the
    // plain parameter text, before percent-encoding.
    const auto signature = [&] { return field("uid", "0") + field("skey", signatureOf(paramText)); };

    std::string url = url_ + "action=" + percentEncode(action.name);
    switch (action.identity) {
    case ApiAction::Session: url += field("uid", uidText_) + field("skey", skey_) + version; break;
    case ApiAction::Anonymous: url += version; break;
    case ApiAction::Signed: url += signature() + version; break;
    case ApiAction::SignedAfterVersion: url += version + signature(); break;
    }
    return url + field("param", paramText);
}

HttpPacket& HttpAgent::call(const ApiAction& action, const Params& params) {
    HttpPacket& packet = slot(action);
    // Starts from null, or keys of the previous request would go out again.
    packet.param = Json::Value();
    for (const auto& [key, value] : params) packet.param[key] = value;
    packet.paramText = toCompactJson(packet.param);

    logInfo("HttpAgent::sendHttp [{}]", action.code);
    // Must precede the send, whose callback copies the time and account set here. It needs copies
    // because the next call for this action overwrites the packet.
    begin(packet, action);
    httpClient().send({.url = urlOf(action, packet.paramText),
                       .connectTimeout = std::chrono::seconds(action.connectTimeoutSeconds)},
                      [this, code = action.code,
                       request = WalletClock::Answer{.sent = packet.requested, .account = packet.account}](
                          const HttpResponse& response) { httpCallback(code, request, response); });
    return packet;
}

void HttpAgent::begin(HttpPacket& packet, const ApiAction& action) {
    WalletClock& clock = model().walletClock;
    packet.status = HttpStatus::Pending;
    packet.requested = clock.send();
    packet.account = action.identity == ApiAction::Session ? std::optional(clock.account()) : std::nullopt;
}

WalletClock::Answer HttpAgent::arrive(const WalletClock::Answer& request, const HttpResponse& response) {
    return model().walletClock.arrive(request.sent, response.ended, request.account);
}

void HttpAgent::httpCallback(int code, const WalletClock::Answer& request, const HttpResponse& response) {
    // The end of its transfer, which may have been a while before this frame.
    const WalletClock::Answer moments = arrive(request, response);
    HttpPacket& packet = packets_[code];
    // If the action is asked for at time 5 and again at 8, `requested` is 8, so the answer to the
    // first is dropped and the packet stays Pending for the second.
    if (!packet.isLatest(request.sent)) {
        return logInfo("HttpAgent::httpCallback [{}] dropped: asked again since, or for the account before",
                       code);
    }
    packet.status = store(response, packet);
    packet.moments = moments;
    const Reply reply = packet.outcome();
    logInfo("HttpAgent::httpCallback [{}] http[{}] status[{}] ret[{}]", code, response.status,
            static_cast<int>(packet.status), reply.ret());

    // A failed answer leaves the configuration from before in place.
    if (code == Api::GameConf.code && reply.ok()) gameConfig_ = reply.data().value();
    if (reply.ret() == Reply::kLoggedInElsewhere) routes().showLoggedInElsewhere();
}

}  // namespace cardhall
