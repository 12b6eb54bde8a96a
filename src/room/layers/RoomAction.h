/// The buttons of the table: the bets along the foot, the four at the top and the extras beside the own seat.
#pragma once

#include "room/BettingRules.h"
#include "ui/Style.h"

namespace cardhall {

/// What the buttons, the back menu and the prop menu ask of the room.
enum class ActionId {
    Call = 0,
    Raise = 1,
    Compare = 2,
    See = 3,
    Fold = 4,
    Ready = 5,
    Chat = 6,
    Store = 7,
    Settings = 8,
    LobbySettings = 10,
    Back = 11,
    SwitchTable = 21,
    Leave = 22,
    AllIn = 115,
    AutoCall = 116,
    FastBuy = 119,
    PlayN = 133,
    Props = 200,
    Huanpai = 201,
    Jinbi = 202,
    Fanbei4 = 203,
    Fanbei8 = 204,
    Caipiao = 220,
    RedPacket = 233,
    NewRedPacket = 235,
};

/// Reports an ActionId for each press. The extras exist only where the game configuration switches them on.
class RoomAction : public Layer {
public:
    explicit RoomAction(Selector selector);

    BetButtons enabled() const { return enabled_; }
    void setEnabled(BetButtons buttons);
    void disable(BetButtons buttons) { setEnabled(enabled_ & ~buttons); }
    void setPropEnable(bool enabled);

    /// The six bet buttons and the auto-call box.
    void setBetVisible(bool visible);
    void setReadyVisible(bool visible);
    /// Both of the above.
    void setActionVisible(bool visible);
    /// The extras, but for the red packets.
    void setMiscVisible(bool visible);

    /// Unticks the auto-call box.
    void resetCallon();
    void updatePlayNBox();
    void showRedPacketState();

private:
    void addTopButtons();
    void addBetButtons();
    void addPlayNBox();
    void addSideGames();
    void addRedPackets();

    void kxCallback(int tag);
    void kxCallback2(int status);
    void update();
    void updateCaipiao();
    void setShown(std::initializer_list<int> tags, bool visible);

    Selector selector_;
    BetButtons enabled_ = bets::kAll;
};

}  // namespace cardhall
