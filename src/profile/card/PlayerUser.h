/// Another player's card: who they are, their cars, and the giving of gold.
#pragma once

#include "core/JsonView.h"
#include "core/model/PlayerModel.h"
#include "profile/card/CardPopup.h"

namespace cardhall {

class PlayerUser : public CardPopup {
public:
    static constexpr PopupStyle kStyle{.tag = 1750, .closesOnOutsideTap = true};

    /// For the player whose PlayerInfo answer has just arrived.
    static PlayerUser& startPlayerUser();
    static bool stopPlayerUser() { return dismiss(kStyle.tag); }

    explicit PlayerUser(JsonView playerinfo);

private:
    void fillPage(Node& page, Tab tab) override;

    PlayerModel player_;
    bool isFriend_;
};

}  // namespace cardhall
