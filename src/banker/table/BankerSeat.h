/// The panel that shows who holds the bank. A player banker's avatar opens that player's card.
#pragma once

#include "banker/BankerGame.h"
#include "engine/Engine.h"

namespace cardhall {

class HintNum;

class BankerSeat : public Layer {
public:
    explicit BankerSeat(const BankerGame& game);

    void updateBankerInfo();
    void updateBankerMoney();
    void updateBankerHintNum(int rounds);
    /// Drives the banker's car, if there is one, across `road` to the seat.
    void carAction(Node& road) const;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { highlight_.setVisible(false); }

private:
    void showAvatar(int uid, int sex);
    void awaitAvatar();
    bool isOnPlayerBanker(const Touch& touch) const;

    const BankerPlayerModel& banker_;
    const Point center_;
    Sprite& picture_;
    Sprite& highlight_;
    Label& name_;
    Label& gold_;
    HintNum& rounds_;
};

}  // namespace cardhall
