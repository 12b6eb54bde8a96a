/// The few calls from a lower folder to a screen of a higher one. The application fills them at launch;
/// until then each does nothing, and a test may put its own in.
#pragma once

#include <functional>

#include "core/Core.h"
#include "engine/base/Singleton.h"

namespace cardhall {

struct Routes : Singleton<Routes> {
    template <class... Args>
    using Route = std::function<void(Args...)>;
    static constexpr auto kNowhere = [](auto&&...) {};

    // These replace the scene.
    Route<> showLobby = kNowhere;
    Route<> showProfile = kNowhere;            ///< the player's own
    Route<> restartLogin = kNowhere;           ///< the automatic login
    Route<> showLoggedInElsewhere = kNowhere;  ///< the account is in use on another device
    Route<> showAccountLogin = kNowhere;       ///< switching to another account, by name and password
    Route<> showAccountCompletion = kNowhere;  ///< giving an automatic account a name and password

    /// Opens the card of the player whose PlayerInfo answer has just arrived.
    Route<> showPlayerCard = kNowhere;
    /// Opens the picker of the greeting gift that goes with a friend request to the player.
    Route<int> askToBeFriends = kNowhere;
};

inline Routes& routes() {
    return Routes::getInstance();
}

}  // namespace cardhall
