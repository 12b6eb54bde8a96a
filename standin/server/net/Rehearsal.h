/// Stands between the HTTP listener and the API, so that tests can record, replace and delay answers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/base/Json.h"
#include "server/net/Http.h"

namespace standin {

struct RecordedRequest {
    std::string action;
    int uid = 0;
    Json::Value params;  ///< of an action; for another request its body, if that is JSON
};

class Rehearsal {
public:
    /// Answers at once or in a later step.
    using Respond = std::function<void(const HttpRequest&, const Deliver&)>;

    Rehearsal(Respond respond, bool recording) : respond_(std::move(respond)), recording_(recording) {}

    void serve(const HttpRequest& request, const Deliver& deliver);

    void script(const std::string& action, HttpResponse response) { scripts_[action] = std::move(response); }
    void unscript(const std::string& action) { scripts_.erase(action); }
    void hold(const std::string& action) { held_.try_emplace(action); }
    void release(const std::string& action);
    /// Delivers the oldest answer kept back, and goes on holding.
    void releaseOldest(const std::string& action);
    void releaseAll();
    int heldAnswers() const;
    std::vector<RecordedRequest> requests(const std::string& action) const;
    std::size_t countRequests(const std::string& action) const;

private:
    Respond respond_;
    bool recording_;
    std::vector<RecordedRequest> record_;
    std::map<std::string, HttpResponse> scripts_;
    std::map<std::string, std::vector<std::function<void()>>> held_;
};

}  // namespace standin
