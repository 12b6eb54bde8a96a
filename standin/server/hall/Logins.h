/// Making accounts and logging into them: automatically, by name and password, or through the partner
/// service, which the stand-in plays as well.
#pragma once

#include <map>

#include "server/Context.h"

namespace standin {

/// Passwords are hashed on the Worker, a few at a time. After wrong ones in a row, an account's next password
/// is checked only after a pause, which doubles with each; other accounts do not wait for it.
class Logins : public Feature {
public:
    static constexpr auto kFirstPause = 1s;
    static constexpr auto kLongestPause = 5min;
    /// An answer that waits for a hash holds one of the API's eight workers, so half of them are kept for
    /// the other requests.
    static constexpr int kMostWaitingForHashes = 4;

    explicit Logins(Context& context);

private:
    /// The wrong passwords of an account in a row, and when the next may be checked.
    struct Tries {
        int wrong = 0;
        Duration nextCheck{};
    };

    void autoRegister(const Api::Reply& reply);
    void registerNamed(JsonView params, const Api::Reply& reply);
    void logIn(JsonView params, const Api::Reply& reply);
    void completeInfo(const Call& call, const Api::Reply& reply);
    /// POST /partner {"device"} -> {"ret", "id", "name", "token"}
    Json::Value issuePartnerToken(JsonView request);
    Answer partnerLogIn(JsonView params);

    int createPlayer(int sex);
    int uidOf(const std::string& user) const;
    /// Why that player cannot have these credentials; null if they can.
    const char* objectionTo(const std::string& user, const std::string& password, int uid) const;
    const char* objectionToCompleting(int uid, const std::string& user, const std::string& password) const;
    /// Too many answers wait for hashes already.
    bool isBusy() const;
    /// Calls `then(hash)` in a later step.
    void hash(std::string password, std::function<void(const std::string&)> then);
    void setCredentials(int uid, const std::string& user, const std::string& hash, int status);
    /// Counts the day and opens a session. Returns the data of a login answer.
    Json::Value enter(int uid);

    Context& context_;
    std::map<int, Tries> tries_;  ///< by uid
};

}  // namespace standin
