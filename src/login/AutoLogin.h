/// The first screen: it checks for updates, logs in or registers without any input, and opens the lobby.
#pragma once

#include <optional>

#include "login/AccountStore.h"
#include "login/StartScreen.h"

namespace cardhall {

class AutoLogin : public StartScreen {
public:
    AutoLogin();

protected:
    void goOn() override { autoAutoLogin(10); }
    std::string_view maintenanceToast() const override { return "应用维护中，暂时不能服务器，请稍后登录"; }
    void askToUpdate(std::string text, Selector answer) override;
    bool onBackKey() override;

private:
    void addProgress();
    void updateLoading();
    void thirdpartyLogin();
    void autoAutoLogin(int progress);
    /// The stored account is there and cannot be read: nothing goes on until it can.
    void cannotReadAccount(const std::string& problem);
    HttpPacket& sendLogin(const std::optional<Account>& account);
    void gotoHall();
    void tryRelogin(std::string_view toast, const std::string& reason);
    void netWarning();

    bool registering_ = false;
    std::optional<Reply> login_;
    std::optional<Reply> configuration_;
    int loadValue_ = 0;
    int loadTarget_ = 10;
};

}  // namespace cardhall
