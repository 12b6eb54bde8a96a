/// The information tab of the table's player pop-up, which adds faces to throw and the kick.
#pragma once

#include "profile/card/PlayerSheet.h"

namespace cardhall {

class RoomUserInfo : public PlayerSheet {
public:
    /// The sheet as a pop-up of its own, without the tabs.
    static void startRoomUserInfo(int seatid);
    static bool stopRoomUserInfo();

    /// `seat` is one of the model's.
    explicit RoomUserInfo(const PlayerModel& seat);

private:
    void addFaces();
    void updateAttentionButton();
    void loadFriends();

    void throwFace(int face);
    void kick();
    void giveGift() override;

    const PlayerModel& seat_;
};

}  // namespace cardhall
