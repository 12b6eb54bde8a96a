/// How one request to the HTTP API has ended: a copy, which no later answer changes.
#pragma once

#include <string>
#include <string_view>

#include "core/JsonView.h"
#include "core/model/WalletClock.h"

namespace cardhall {

enum class HttpStatus {
    Pending = 0,     ///< or never requested
    NoResponse = 1,  ///< the transfer failed, or its status was not 200
    Unusable = 2,    ///< not compressed, or not an answer in JSON
    Parsed = 3,
};

class Reply {
public:
    /// The values of ret() that mean the same for every action.
    static constexpr int kSuccess = 0, kUnknownAccount = 301, kLoggedInElsewhere = 505, kNoAnswer = -1;

    Reply() = default;
    /// The answer is taken only when it was parsed; otherwise it is left over from an earlier request.
    Reply(HttpStatus status, const Json::Value& answer, WalletClock::Answer moments = {})
        : status_(status), answer_(answered() ? answer : Json::Value()), moments_(moments) {}

    HttpStatus status() const { return status_; }
    /// The server has either done it or refused.
    bool answered() const { return status_ == HttpStatus::Parsed; }
    bool ok() const { return ret() == kSuccess; }

    int ret() const { return answered() ? answer()["ret"].asInt() : kNoAnswer; }
    /// The server's reason for a refusal.
    std::string desc() const { return answer()["desc"].asString(); }
    JsonView data() const { return answer()["data"]; }
    JsonView answer() const { return answer_; }

    /// Until it ends, what the wallet is given is this answer's, however long after its arrival.
    [[nodiscard]] WalletClock::Writing answering() const;

private:
    HttpStatus status_ = HttpStatus::Pending;
    Json::Value answer_;
    WalletClock::Answer moments_;
};

/// Nothing unless the text is a JSON object. A "ret" that is no integer would read as 0, which is success,
/// so that gives nothing too.
inline std::optional<Json::Value> parseAnswer(std::string_view text) {
    std::optional<Json::Value> answer = parseJson(text);
    if (!answer || !answer->isObject()) return std::nullopt;
    if (answer->isMember("ret") && !(*answer)["ret"].isInt()) return std::nullopt;
    return answer;
}

}  // namespace cardhall
