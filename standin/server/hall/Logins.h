/// Making accounts and logging into them: automatically, by name and password, or through the partner
/// service, which the stand-in plays as well.
#pragma once

#include <list>
#include <map>
#include <string>
#include <utility>

#include "server/Context.h"

namespace standin {

/// Passwords are hashed on the Worker, each account in a lane of its own and new accounts in one more, so
/// that nobody waits long for those that others send. Every password is checked, and the right one gets in at
/// once. A wrong one is answered only after a pause, which doubles with each wrong one in a row; so a guesser
/// who waits for his answers guesses as slowly as ever, while the owner is let in, and other accounts wait
/// for nothing. The devices that have proved an account, by making it or by logging into it with the right
/// password, are remembered for it, and each of them has a count, a pause and a bound of its own: what others
/// send for the name, all in one count, never shuts out a device of the owner's.
class Logins : public Feature {
public:
    static constexpr auto kFirstPause = 1s;
    static constexpr auto kLongestPause = 5min;
    /// The logins of one account that may wait, for their hashes or for their answers, before more are
    /// refused unchecked: those of all the devices that it does not know together, and those of each that it
    /// knows apart. What a guesser learns in a pause; meanwhile a new device of the owner's waits too.
    static constexpr int kMostOpenLogins = 64;
    /// The devices remembered for each account, the least recently proved forgotten first.
    static constexpr int kMostDevices = 8;
    /// New accounts and completions that may wait for their hashes before more are refused.
    static constexpr int kMostWaitingToBeMade = 256;

    explicit Logins(Context& context);

private:
    /// The wrong passwords in a row from where logins come, and their logins that have not been answered.
    struct Tries {
        int wrong = 0;
        int open = 0;
    };
    /// Where logins come from: an account, and the digest of a device that it knows, or nothing for all
    /// others.
    using Sender = std::pair<int, std::string>;

    void autoRegister(JsonView params, const Api::Reply& reply);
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
    /// Calls `then(hash)` in a later step, or refuses when too many wait already.
    void hash(std::string password, const Api::Reply& reply, std::function<void(const std::string&)> then);
    /// Answers after `delay`, unless the feature goes first.
    void answerLater(Duration delay, Answer answer, const Api::Reply& reply);
    void closeLogin(const Sender& sender);
    /// As one that has proved the account; a `device` of nothing is not remembered.
    void rememberDevice(int uid, const std::string& device);
    void setCredentials(int uid, const std::string& user, const std::string& hash, int status);
    /// Counts the day and opens a session. Returns the data of a login answer.
    Json::Value enter(int uid);

    Context& context_;
    std::map<Sender, Tries> tries_;
    int waitingToBeMade_ = 0;
    std::list<Timer> lateAnswers_;
};

}  // namespace standin
