/*
 * Turns an action and its JSON parameters into a GET on /api.php and the answer into an ApiReply.
 * target() builds the query and fetch() does the HTTP; bodyOf(), gunzip() and replyOf() then throw
 * on what they cannot accept. Uploads and payments skip gunzip(), because their answers are read
 * as plain JSON. Requests carry uid and skey as they stand, so adopt() has to come before calls
 * made as a player.
 */
#include "support/server/ApiClient.h"

#include <fmt/format.h>
#include <httplib.h>
#include <zlib.h>

#include "server/base/Crypto.h"

namespace support {
namespace {

using namespace standin;

// The output buffer does not grow: a longer answer never reaches Z_STREAM_END, and gunzip()
// throws.
constexpr std::size_t kLargestAnswer = 81'920;

std::string gunzip(std::string packed) {
    // Adding 16 makes zlib expect a gzip header and trailer instead of its own.
    constexpr int kGzipWindow = MAX_WBITS + 16;
    std::string text(kLargestAnswer, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = packed.size();
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = text.size();
    const bool whole =
        inflateInit2(&stream, kGzipWindow) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (!whole) throw std::runtime_error("the answer is not gzip");
    return text.substr(0, stream.total_out);
}

std::string bodyOf(const HttpResponse& response) {
    if (response.status != kHttpOk) throw std::runtime_error(fmt::format("HTTP status {}", response.status));
    return response.body;
}

ApiReply replyOf(const std::string& text) {
    const Json::Value answer = parseJson(text).value();
    // Only ret is required; a missing desc becomes an empty string and missing data a null value.
    if (!answer["ret"].isInt()) throw std::runtime_error("the answer has no ret");
    return {answer["ret"].asInt(), answer["desc"].asString(), answer["data"]};
}

}  // namespace

ApiClient::ApiClient(const Server& server)
    : signingKey(parseJson(server.clientConfig()).value()["signing_key"].asString()), port_(server.port()) {}

ApiClient::ApiClient(int port, std::string signingKey) : signingKey(std::move(signingKey)), port_(port) {}

std::string ApiClient::target(const std::string& action, const std::string& key,
                              const Json::Value& params) const {
    const std::string text = compactJson(params) + '\n';
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    // The format supplies the first percent sign and the join the others: the text {} with its
    // newline becomes %7B%7D%0A.
    return fmt::format("/api.php?action={}&uid={}&skey={}&ver=1.0&param=%{:02X}", action, uid, key,
                       fmt::join(bytes, "%"));
}

ApiReply ApiClient::call(const std::string& action, const Json::Value& params) const {
    return replyOf(gunzip(bodyOf(fetch(target(action, skey, params)))));
}

ApiReply ApiClient::callSigned(const std::string& action, const Json::Value& params) const {
    // The signature stands where skey otherwise goes. It covers the compact JSON without the
    // newline that target() appends.
    return replyOf(gunzip(bodyOf(fetch(target(action, md5Of(compactJson(params) + signingKey), params)))));
}

ApiReply ApiClient::upload(const std::string& action, const std::string& bytes) const {
    return replyOf(bodyOf(fetch(target(action, skey, {}), bytes)));
}

HttpResponse ApiClient::fetch(const std::string& target, const std::optional<std::string>& body) const {
    httplib::Client client(kLoopback, port_);
    // target() has already encoded the parameters, so the path must go out as it is.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(1min);
    // That content type is what libcurl sends when it is given none.
    const httplib::Result result =
        body ? client.Post(target, *body, "application/x-www-form-urlencoded") : client.Get(target);
    if (!result) throw std::runtime_error("no HTTP answer: " + httplib::to_string(result.error()));
    return {result->status, result->body, result->get_header_value("Content-Type")};
}

ApiReply ApiClient::pay(int yuan) const {
    const Json::Value order =
        object({{"uid", uid}, {"skey", skey}, {"amount", yuan}, {"product", "钻石"}, {"extra", "pos=0"}});
    return replyOf(bodyOf(fetch("/pay", compactJson(order))));
}

void ApiClient::adopt(const ApiReply& login) {
    uid = login["uid"].asInt();
    skey = login["skey"].asText();
    // The heartbeat proves the new key. Both members are already overwritten here, so they stay
    // changed when this throws.
    if (!call("HeartBeat").ok()) throw std::runtime_error("the login failed: " + login.desc);
}

}  // namespace support
