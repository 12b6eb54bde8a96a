/*
 * Shows a seated player's pop-up, filling its information tab from the model and its garage tab
 * from a server reply. It holds the seat by reference but the uid by value, and a scheduled
 * comparison closes it when they differ.
 */
#include "room/popups/RoomUser.h"

#include "profile/card/CarGrid.h"
#include "room/popups/RoomUserInfo.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

using RoomUserCarport = CarGrid;

constexpr CarGridStyle kGarage{.firstCell = {152, 460}, .rowHeight = 180, .color = kYellow};

}  // namespace

RoomUser::RoomUser(int seatid)
    : CardPopup(kStyle, commonPicture("bg12.png"), Tab::Cars),
      seat_(model().seatPlayers.at(seatid)),
      uid_(seat_.uid) {
    // Comes after the members are set, since fillPage reads seat_.
    tabCallback(Tab::Info);
    schedule(&RoomUser::closeIfPlayerLeft);
}

void RoomUser::fillPage(Node& page, Tab tab) {
    if (tab == Tab::Info) {
        page.add<RoomUserInfo>({}, seat_);
        return;
    }
    request(page, api().doPlayerInfo(uid_), [&page](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("玩家车库信息获取错误");
        page.add<RoomUserCarport>({}, readCarCounts(reply.data()["playerinfo"]), kGarage);
    });
}

void RoomUser::closeIfPlayerLeft() {
    if (seat_.uid != uid_) close();
}

}  // namespace cardhall
