/// The home screen. Every login ends here, and every other screen returns by building a new one.
#pragma once

#include "ui/Ui.h"
#include "ui/effects/CommonTip.h"

namespace cardhall {

class Lobby : public Layer {
public:
    enum class Tag {
        Name = 10,
        Gold = 11,
        Online = 12,
        Profile = 20,
        Wallet = 21,
        Announcements = 22,
        Help = 23,
        Settings = 24,
        Shop = 25,
        Mail = 26,
        Tasks = 27,
        Event = 28,
        Ranks = 29,
        More = 30,
        Pager = 31,
        Update = 33,
        UpdateAnimation = 34,
        Return = 40,
        ShareWithFriend = 51,
        ShareOnFeed = 52,
        Diamonds = 111,
        Broadcast = 132,
        FirstPurchase = 133,
        FirstPurchaseAnimation = 134,
        DailyDraw = 201,
        Pet = 202,
        LuckyBags = 203,
        DoubleRecharge = 204,
        DoubleRechargeAnimation = 205,
        RedPackets = 213,
        NewRedPacketAnimation = 214,
        NewRedPacket = 215,
        MailBadge = 260,
        AddGold = 410,
        AddDiamonds = 411,
        GodOfWealth = 412,
        Friends = 413,
        SafeBox = 414,
        Market = 415,
        Avatar = 2110,
        AvatarBox = 2111,
    };

    Lobby();

    /// What each button does. Defined in LobbyButtons.cpp.
    void kxCallback(int tag);

protected:
    bool onBackKey() override;

private:
    // The layout and its refresh: Lobby.cpp.
    void addFooter();
    void addHeader();
    void addPurse(float x, std::string_view icon, Tag label, Tag button);
    void addIcons();
    void addRedPackets();
    void showAvatar();
    void update();
    void placeDoubleRecharge();
    void updateMsgHintNum();
    Selector buttons() { return {this, &Lobby::kxCallback}; }

    // The questions that buttons ask: LobbyButtons.cpp.
    void isDoUpdate();
    void isDoPay();
    void updateInfo();

    // The chain of pop-ups on entry: LobbyEntry.cpp.
    void startEntryChain();
    void showBonusOrNotice();
    void bonusCallback(int collected);
    void showNotice();
    void noticeCallback();
    void updateOpenDoubleActivity();
    void baozigetCallback(int amount);

    CommonTip& effects_;
};

}  // namespace cardhall
