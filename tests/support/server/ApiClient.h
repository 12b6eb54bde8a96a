/// A client of the stand-in server's HTTP API, over a real socket. Failures of the transport throw.
#pragma once

#include <string>

#include "server/Server.h"

namespace support {

struct ApiReply {
    bool ok() const { return ret == 0; }
    /// A member of the data.
    standin::JsonView operator[](std::string_view key) const { return standin::JsonView(data)[key]; }

    int ret = -1;
    std::string desc;
    Json::Value data;
};

class ApiClient {
public:
    explicit ApiClient(const standin::Server& server);
    /// For a server in another process.
    ApiClient(int port, std::string signingKey);

    /// With `uid` and `skey`.
    ApiReply call(const std::string& action, const Json::Value& params = {}) const;
    ApiReply callSigned(const std::string& action, const Json::Value& params = {}) const;
    ApiReply upload(const std::string& action, const std::string& bytes) const;
    /// The answer as it comes; a `body` makes it a POST.
    standin::HttpResponse fetch(const std::string& target, const std::optional<std::string>& body = {}) const;
    ApiReply pay(int yuan) const;

    /// Becomes the player of a login answer, and uses the new key at once as the game does.
    void adopt(const ApiReply& login);

    int uid = 0;
    std::string skey;
    std::string signingKey;

private:
    std::string target(const std::string& action, const std::string& key, const Json::Value& params) const;

    int port_;
};

}  // namespace support
