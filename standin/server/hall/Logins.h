/// Making accounts and logging into them: automatically, by name and password, or through the partner
/// service, which the stand-in plays as well.
#pragma once

#include <list>
#include <map>

#include "server/Context.h"

namespace standin {

/// Passwords are hashed on the Worker, each account in a lane of its own and new accounts in one more, so
/// that nobody waits long for those that others send. Every password is checked, and the right one gets in at
/// once. A wrong one is answered only after a pause, which doubles with each wrong one in a row; so a guesser
/// who waits for his answers guesses as slowly as ever, while the owner is let in, and other accounts wait
/// for nothing.
class Logins : public Feature {
public:
    static constexpr auto kFirstPause = 1s;
    static constexpr auto kLongestPause = 5min;
    /// The logins of one account that may wait, for their hashes or for their answers, before more are
    /// refused unchecked: what someone must keep open to keep the owner out, and what he then learns in a
    /// pause.
    static constexpr int kMostOpenLogins = 64;
    /// New accounts and completions that may wait for their hashes before more are refused.
    static constexpr int kMostWaitingToBeMade = 256;

    explicit Logins(Context& context);

private:
    /// The wrong passwords of an account in a row, and its logins that have not been answered.
    struct Tries {
        int wrong = 0;
        int open = 0;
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
    /// Calls `then(hash)` in a later step, or refuses when too many wait already.
    void hash(std::string password, const Api::Reply& reply, std::function<void(const std::string&)> then);
    /// Answers after `delay`, unless the feature goes first.
    void answerLater(Duration delay, Answer answer, const Api::Reply& reply);
    void closeLogin(int uid);
    void setCredentials(int uid, const std::string& user, const std::string& hash, int status);
    /// Counts the day and opens a session. Returns the data of a login answer.
    Json::Value enter(int uid);

    Context& context_;
    std::map<int, Tries> tries_;  ///< by uid
    int waitingToBeMade_ = 0;
    std::list<Timer> lateAnswers_;
};

}  // namespace standin
