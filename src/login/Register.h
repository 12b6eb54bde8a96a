/// Giving the automatically created account a name and a password of the player's own.
#pragma once

#include "login/CredentialsForm.h"

namespace cardhall {

class Register : public CredentialsForm {
public:
    Register() : CredentialsForm("user-complete.png", "user-modify", true) {}

protected:
    void submit(const Account& account) override;
    /// Not while waiting: the server would keep the new password and the device the old one.
    void leave() override;

private:
    void gotoHall(const Reply& reply);

    Weak<Node> waiting_;
};

}  // namespace cardhall
