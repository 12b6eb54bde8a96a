/// Logging in to another account by name and password.
#pragma once

#include "login/CredentialsForm.h"

namespace cardhall {

class Login : public CredentialsForm {
public:
    Login();

protected:
    void submit(const Account& account) override;
    /// A player who came here without any login has nowhere to go back to, so that ends the application.
    void leave() override;

private:
    void gotoHall(const Account& account, const Reply& login, const Reply& configuration);
};

}  // namespace cardhall
