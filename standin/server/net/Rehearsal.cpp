/*
 * Answers requests from a script or through the responder, and can keep the answers back until
 * they are released. Both kinds of answer pass the same check against held_, where a key means
 * that the action is held and its list has the waiting deliveries, oldest first. The release
 * methods run those deliveries later, so this object must outlive answers still to come.
 */
#include "server/net/Rehearsal.h"

#include <algorithm>

namespace standin {

void Rehearsal::serve(const HttpRequest& request, const Deliver& deliver) {
    const bool isAction = request.query.contains("action");
    const std::string action = isAction ? request.field("action") : request.path;
    if (recording_) {
        // Written before scripts and holds are looked at, so neither hides a request. Content that
        // is not JSON is recorded as null.
        record_.push_back(
            {action, JsonView(Json::Value(request.field("uid"))).asId(),
             parseJson(isAction ? request.field("param") : request.body).value_or(Json::Value())});
    }

    // Whether the action is held is seen when its answer comes.
    const Deliver keepOrDeliver = [this, action, deliver](const HttpResponse& response) {
        if (!held_.contains(action)) return deliver(response);
        held_.at(action).emplace_back([deliver, response] { deliver(response); });
    };
    if (scripts_.contains(action)) return keepOrDeliver(scripts_.at(action));
    respond_(request, keepOrDeliver);
}

void Rehearsal::release(const std::string& action) {
    // The entry leaves the map before delivery, so an answer set off by it for the same action
    // goes straight out and cannot change the list being walked.
    const auto held = held_.extract(action);
    if (!held) return;
    for (const auto& deliver : held.mapped()) deliver();
}

void Rehearsal::releaseOldest(const std::string& action) {
    const auto held = held_.find(action);
    if (held == held_.end() || held->second.empty()) return;
    const std::function<void()> deliver = std::move(held->second.front());
    held->second.erase(held->second.begin());
    deliver();
}

// Ends holds with nothing waiting too, as release() removes the key.
void Rehearsal::releaseAll() {
    while (!held_.empty()) release(held_.begin()->first);
}

int Rehearsal::heldAnswers() const {
    std::size_t count = 0;
    for (const auto& [action, answers] : held_) count += answers.size();
    return static_cast<int>(count);
}

std::vector<RecordedRequest> Rehearsal::requests(const std::string& action) const {
    std::vector<RecordedRequest> found;
    for (const RecordedRequest& request : record_) {
        if (action.empty() || request.action == action) found.push_back(request);
    }
    return found;
}

std::size_t Rehearsal::countRequests(const std::string& action) const {
    return static_cast<std::size_t>(std::ranges::count_if(
        record_, [&](const RecordedRequest& request) { return action.empty() || request.action == action; }));
}

}  // namespace standin
