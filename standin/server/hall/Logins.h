/// Making accounts and logging into them: automatically, by name and password, or through the partner
/// service, which the stand-in plays as well.
#pragma once

#include "server/Context.h"

namespace standin {

class Logins : public Feature {
public:
    explicit Logins(Context& context);

private:
    Answer autoRegister();
    Answer registerNamed(JsonView params);
    Answer logIn(JsonView params);
    Answer completeInfo(const Call& call);
    /// POST /partner {"device"} -> {"ret", "id", "name", "token"}
    Json::Value issuePartnerToken(JsonView request);
    Answer partnerLogIn(JsonView params);

    int createPlayer(int sex);
    int uidOf(const std::string& user) const;
    /// Why that player cannot have these credentials; null if they can.
    const char* objectionTo(const std::string& user, const std::string& password, int uid) const;
    void setCredentials(int uid, const std::string& user, const std::string& password, int status);
    /// Counts the day and opens a session. Returns the data of a login answer.
    Json::Value enter(int uid);

    Context& context_;
};

}  // namespace standin
