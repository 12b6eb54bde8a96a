/// A player's facts and received gifts over the buttons for car, friendship and gift: the information tab of
/// the player card and of the card table's player pop-up.
#pragma once

#include "core/model/PlayerModel.h"
#include "profile/card/PlayerGift.h"

namespace cardhall {

class PlayerSheet : public Layer {
public:
    struct Style {
        Size size;
        Point portrait;  ///< the facts stand around it
        Point vipBadge;
        float giftsY;
        Point middleButton;
        float buttonSpacing;
        std::string_view noCarForMyself;
    };

    /// Offers to end the friendship, or to begin one.
    void showFriendship(bool isFriend);

    Callback<bool> friendshipChanged;

protected:
    PlayerSheet(const Style& style, const PlayerModel& player);

    int uid() const { return uid_; }
    GiftOrder orderOf(GiftMode mode);
    virtual void giveGift() { PlayerGift::startPlayerGift(orderOf(GiftMode::Gift)); }

private:
    void addFacts(const Style& style, const PlayerModel& player);
    void addGifts(float y, const GiftCounts& counts);
    void addButtons(const Style& style);

    void sendCar();
    void addFriend();
    void deleteFriend();
    void alertCallBack(int confirmed);

    int uid_;
    std::string_view noCarForMyself_;
};

}  // namespace cardhall
