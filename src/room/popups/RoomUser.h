/// The pop-up about a player at the table, with what can be thrown at them or given to them.
#pragma once

#include "core/model/PlayerModel.h"
#include "profile/card/CardPopup.h"

namespace cardhall {

class RoomUser : public CardPopup {
public:
    static constexpr PopupStyle kStyle{.tag = 609, .closesOnOutsideTap = true};

    static RoomUser& startRoomUser(int seatid) { return open<RoomUser>(seatid); }
    static bool stopRoomUser() { return dismiss(kStyle.tag); }

    explicit RoomUser(int seatid);

private:
    void fillPage(Node& page, Tab tab) override;
    /// What is aimed at a seat must not hit the next player to sit there.
    void closeIfPlayerLeft();

    const PlayerModel& seat_;
    const int uid_;
};

}  // namespace cardhall
