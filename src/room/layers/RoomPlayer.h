/// One seat as it is drawn: the avatar with its turn ring, the name, the gold, the stake, VIP badge and car.
#pragma once

#include "core/model/PlayerModel.h"
#include "ui/Style.h"

namespace cardhall {

/// Hidden until somebody sits down. It stands on the middle of its avatar.
class RoomPlayer : public Layer {
public:
    explicit RoomPlayer(int position);

    /// Told the position when the turn runs out.
    void setSelector(Selector timedOut) { timedOut_ = std::move(timedOut); }

    void setPlayer(const PlayerModel& player);
    void setMoney(int money);
    /// Hidden for 0.
    void setBet(int bet);
    /// Empties and hides the seat.
    void reset();

    /// The ring closes one second early.
    void startTimer(int seconds);
    void stopTimer();

private:
    void setAvatar();
    void updateImage();
    void drawAvatar();
    void setVip(int payTotal);
    void setCar(int carId);

    void timerUpdate();
    void timeoutCallback();
    void playerClickCallback();

    const int id_;  ///< the screen position, and the slot of the avatar's download
    int seatid_ = -1;
    int uid_ = -1;
    int sex_ = 0;
    int secondsLeft_ = 0;
    Selector timedOut_;

    RadialProgress* ring_;
    Sprite* betPlate_;
    Label* bet_;
    Label* name_;
    Label* money_;
    Sprite* vip_;
    Sprite* car_;
};

}  // namespace cardhall
