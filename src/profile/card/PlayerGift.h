/// The row of six gifts, of which the player picks one for somebody else.
#pragma once

#include "net/Reply.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

enum class GiftMode {
    Greeting,  ///< it goes with a friend request
    Gift,
};

struct GiftOrder {
    int uid;
    GiftMode giftMode;
    /// The receiver has turned out to be a friend already, and the model's friends are up to date.
    Callback<> alreadyFriends;
    /// For a receiver at the own card table: sends gift 1 to 6 over the table's connection.
    Selector giveAtTable;
};

class PlayerGift : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1752, .closesOnOutsideTap = true};

    static PlayerGift& startPlayerGift(GiftOrder order) { return open<PlayerGift>(std::move(order)); }
    static bool stopPlayerGift() { return dismiss(kStyle.tag); }

    explicit PlayerGift(GiftOrder order);

private:
    Point hiddenPosition() const override;
    void kxCallback(int tag);
    void askToBeFriends(int gift);
    void give(int gift);
    void updateFriendList();
    void closeWith(std::string_view toast);

    GiftOrder order_;
};

}  // namespace cardhall
