/*
 * Builds another player's card from the stored PlayerInfo answer. The constructor reads it into
 * player_ and isFriend_, and fillPage draws the tabs from these two.
 */
#include "profile/card/PlayerUser.h"

#include "profile/ProfileParts.h"
#include "profile/card/CarGrid.h"
#include "profile/card/PlayerSheet.h"
#include "profile/card/PlayerUserTransfer.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr PlayerSheet::Style kSheet{
    .size = {842, 480},
    .portrait = {110, 390},
    .vipBadge = {45, 445},
    .giftsY = 200,
    .middleButton = {421, 65},
    .buttonSpacing = 280,
    .noCarForMyself = "不可以对自己赠送座驾。",
};

constexpr CarGridStyle kCarport{.firstCell = {134, 400}};

// PlayerSheet's constructor is protected, so it takes a derived class to create one.
class PlayerUserInfo : public PlayerSheet {
public:
    explicit PlayerUserInfo(const PlayerModel& player) : PlayerSheet(kSheet, player) {}
};

}  // namespace

PlayerUser& PlayerUser::startPlayerUser() {
    return open<PlayerUser>(api().slot(Api::PlayerInfo).data()["playerinfo"]);
}

PlayerUser::PlayerUser(JsonView playerinfo)
    : CardPopup(kStyle, commonPicture("bg3.png"),
                gameConfig()["transfer_isopen"].asInt() == 1 ? Tab::Transfer : Tab::Cars),
      player_(readPlayerInfo(playerinfo)),
      isFriend_(playerinfo["isfriend"].asInt() == 1) {
    // Called here and not by CardPopup, whose constructor runs before player_ and isFriend_ exist
    // and can't reach this class's fillPage.
    tabCallback(Tab::Info);
}

void PlayerUser::fillPage(Node& page, Tab tab) {
    switch (tab) {
    case Tab::Info: {
        auto& info = page.add<PlayerUserInfo>({}, player_);
        info.showFriendship(isFriend_);
        // Kept in the popup, so that an info page built later starts from the new state.
        info.friendshipChanged = {this, [this](bool isFriend) { isFriend_ = isFriend; }};
        break;
    }
    case Tab::Cars: page.add<PlayerUserCarport>({}, player_.motoring, kCarport); break;
    case Tab::Transfer:
        // The receiver is known, so showTwo replaces the id form that the constructor has just
        // built.
        page.add<PlayerUserTransfer>().showTwo({player_.uid, player_.sex, player_.name, player_.money});
        break;
    }
}

}  // namespace cardhall
