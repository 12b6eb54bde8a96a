/*
 * Sets the test addresses before the update check begins, so that the check already runs with them
 * in place; a version that may go on is handed to AutoLogin.
 */
#include "login/Splash.h"

#include "core/Config.h"
#include "login/AutoLogin.h"
#include "login/Session.h"

namespace cardhall {

Splash::Splash() {
    addBackground(*this, "./splash.jpg");  // a file at the package's root, not a frame
    api().setUrl(config().test_api_url);
    api().setImageUrl(config().test_image_url);
    checkForUpdate(1);
    after(5, [] { GameToast::showGameToast(kSlowNetwork); });
}

void Splash::goOn() {
    director().show<AutoLogin>();
}

void Splash::askToUpdate(std::string text, Selector answer) {
    AlertDialog::startAlertDialog(std::move(text), std::move(answer));
}

}  // namespace cardhall
