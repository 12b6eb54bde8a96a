/// An HTTP exchange as plain data.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace standin {

constexpr int kHttpOk = 200, kHttpNotFound = 404, kHttpServerError = 500;

struct HttpRequest {
    /// Decoded; empty when it is absent.
    std::string field(const std::string& name) const {
        const auto found = query.find(name);
        return found == query.end() ? std::string() : found->second;
    }

    std::string path;
    std::multimap<std::string, std::string> query;
    std::string body;
};

struct HttpResponse {
    int status = kHttpOk;
    std::string body;
    std::string contentType = "application/octet-stream";
};

/// Takes the answer to a request, on the server thread.
using Deliver = std::function<void(const HttpResponse&)>;

}  // namespace standin
