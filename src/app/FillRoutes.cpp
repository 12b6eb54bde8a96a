#include "app/FillRoutes.h"

#include "core/Routes.h"
#include "lobby/Lobby.h"
#include "login/AutoLogin.h"
#include "login/ConflictNotices.h"
#include "login/Login.h"
#include "login/Register.h"

namespace cardhall {
namespace {

template <class Screen>
void show() {
    director().show<Screen>();
}

}  // namespace

void fillRoutes() {
    Routes& to = routes();
    to.showLobby = show<Lobby>;
    to.restartLogin = show<AutoLogin>;
    to.showLoggedInElsewhere = show<RepeatLoginScene>;
    to.showAccountLogin = show<Login>;
    to.showAccountCompletion = show<Register>;
}

}  // namespace cardhall
