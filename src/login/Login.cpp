#include "login/Login.h"

#include "lobby/Lobby.h"
#include "login/Session.h"
#include "ui/shapes/Loading.h"

namespace cardhall {

Login::Login() : CredentialsForm("user-change.png", "user-login", !model().fromMulLogin) {
    model().rankLoaded = false;
}

void Login::submit(const Account& account) {
    Loading::startLoading(*this);
    HttpPacket& loginSlot = api().doLogin(account.user, account.password);
    HttpPacket& configurationSlot = api().doGameConf();
    const auto thenConfiguration = [this, account, &configurationSlot](const Reply& login) {
        const auto both = [this, account, login](const Reply& configuration) {
            gotoHall(account, login, configuration);
        };
        request(*this, configurationSlot, both, kNoSpinner);
    };
    request(*this, loginSlot, thenConfiguration, kNoSpinner);
}

void Login::gotoHall(const Account& account, const Reply& login, const Reply& configuration) {
    Loading::stopLoading(*this);
    if (!login.ok()) return GameToast::showGameToast("登陆错误");
    storeAccount(account);
    if (!configuration.ok()) return GameToast::showGameToast(kConfigurationFailed);
    applyLogin(login);
    director().show<Lobby>();
}

void Login::leave() {
    if (model().fromMulLogin) return director().end();
    CredentialsForm::leave();
}

}  // namespace cardhall
