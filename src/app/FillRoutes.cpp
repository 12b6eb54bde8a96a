/*
 * Points the shared table that routes() returns at real screens, so code that includes only
 * core/Routes.h can change screens. Calling a route relies on this having run, which is why the
 * launch fills the table just before it calls restartLogin.
 */
#include "app/FillRoutes.h"

#include "core/Routes.h"
#include "lobby/Lobby.h"
#include "login/AutoLogin.h"
#include "login/ConflictNotices.h"
#include "login/Login.h"
#include "login/Register.h"
#include "profile/card/PlayerGift.h"
#include "profile/card/PlayerUser.h"
#include "profile/own/User.h"

namespace cardhall {
namespace {

// Takes no arguments, so each instance can be assigned to a route as it stands.
template <class Screen>
void show() {
    director().show<Screen>();
}

}  // namespace

void fillRoutes() {
    Routes& to = routes();
    to.showLobby = show<Lobby>;
    to.showProfile = show<User>;
    to.restartLogin = show<AutoLogin>;
    to.showLoggedInElsewhere = show<RepeatLoginScene>;
    to.showAccountLogin = show<Login>;
    to.showAccountCompletion = show<Register>;
    to.showPlayerCard = PlayerUser::startPlayerUser;
    to.askToBeFriends = [](int uid) { PlayerGift::startPlayerGift({uid, GiftMode::Greeting}); };
}

}  // namespace cardhall
