/// An earlier start screen, which checks for updates and hands over to the automatic login.
/// Nothing opens it, and nothing should: it switches the game to the test servers.
#pragma once

#include "login/StartScreen.h"

namespace cardhall {

class Splash : public StartScreen {
public:
    Splash();

protected:
    void goOn() override;
    std::string_view maintenanceToast() const override { return "应用维护中，暂时不能服务器，请稍后登陆"; }
    void askToUpdate(std::string text, Selector answer) override;
};

}  // namespace cardhall
