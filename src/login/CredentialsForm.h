/// The screen that asks for an account name and a password, whether to log in or to complete an account.
#pragma once

#include "login/AccountStore.h"
#include "ui/Ui.h"

namespace engine {
class EditBox;
}

namespace cardhall {

class CredentialsForm : public Layer {
protected:
    CredentialsForm(std::string_view tabPicture, const Look& confirm, bool hasBackButton);

    /// Both texts are long enough.
    virtual void submit(const Account& account) = 0;
    /// Cancel, the back button and the back key.
    virtual void leave();
    bool onBackKey() override;

private:
    EditBox& addInput(int tag, float y, std::string caption, std::string placeholder);
    void confirm();

    EditBox* user_;
    EditBox* password_;
};

}  // namespace cardhall
