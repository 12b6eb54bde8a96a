/// The settlement after a hand, with a row for each player. It closes by itself after five seconds.
#pragma once

#include "core/model/PlayerModel.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

class RoomBalance : public Popup {
public:
    /// It takes the touches, so it must not hide behind the TV or the lottery.
    static constexpr PopupStyle kStyle{.tag = 602, .z = 612, .closesOnOutsideTap = true};

    struct Item {
        int uid = 0;
        int sex = 0;
        std::string name;
        bool win = false;
        int amount = 0;
        int handType = 0;
        HoleCards cards{};
    };

    static RoomBalance& startRoomBalance() { return open<RoomBalance>(); }
    static bool stopRoomBalance() { return dismiss(kStyle.tag); }

    RoomBalance();

    /// The heading: whether the player won.
    void setMoneyWin(bool win);
    /// Fills the next of the five rows.
    void addItem(const Item& item);
    /// A strip under the sheet for vouchers won.
    void setCoinWin(std::string text, int amount);

private:
    int rows_ = 0;
};

}  // namespace cardhall
