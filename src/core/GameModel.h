/// The client's whole state, which screens and server links read and write on the main thread.
#pragma once

#include <array>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "core/JsonView.h"
#include "core/model/BankerRoomState.h"
#include "core/model/CaipiaoState.h"
#include "core/model/RedPacketState.h"
#include "core/model/SocialState.h"
#include "core/model/TableState.h"
#include "core/model/WalletClock.h"
#include "engine/base/Singleton.h"
#include "engine/base/WallClock.h"

namespace cardhall {

/// The channel on which everything to do with paying is hidden.
inline constexpr std::string_view kDefaultChannel = "000000000000";

/// The counts under the keys "motoring1" to "motoring9", and "gift1" to "gift6".
CarCounts readCarCounts(const JsonView& data);
GiftCounts readGiftCounts(const JsonView& data);

struct GameModel : Singleton<GameModel>, TableState, SocialState, RedPacketState {
    /// The values of `venueIndex` besides the configuration's venues.
    static constexpr int kNoVenue = -1, kSideGameVenue = 100;

    bool isMyself(int id) const { return id == uid; }
    bool isDefaultChannel() const { return channel_id == kDefaultChannel; }

    /// 1 to 25; experience beyond either end of the scale gives 1.
    static int getLevel(int experience);
    /// The level's title; empty for a number that is no level.
    static std::string getLevelString(int level);
    /// The own experience beyond the start of the level that `experience` has.
    int getLevelCur(int experience) const;
    /// The span of that level.
    static int getLevelMax(int experience);
    /// 0 to 18.
    int getVipLevel(int payTotal) const;

    // From a server's answer or message, in which an absent member reads as 0. The wallet's clock leaves each
    // member alone that it finds newer than what would replace it.

    /// Gold, diamonds and vouchers.
    void takeWallet(const JsonView& data);
    /// Whether an answer counts the kick cards; the prize wheel's does not.
    enum class KickCards { Counted, Absent };
    /// The five kinds of prop card, or the four besides the kick cards.
    void takeProps(const JsonView& data, KickCards kickCards = KickCards::Counted);
    /// The wallet, the props, locks and keys, the recharge total, cars and gifts.
    void takeBelongings(const JsonView& data);

    /// A login as another account: nothing asked for the one before it is taken from now on, and what the
    /// login does not bring is unknown until it arrives.
    void beginAccount();

    WalletClock walletClock;  ///< orders the writers of every value that answers and pushes bring

    // The device and the build.
    float designWidth = 1280, designHeight = 720;
    bool wifiActive = true;
    int gameServer = 0;  ///< 1 selects the test servers
    std::string verName;
    std::string channel_id;
    bool updateAvailable = false;

    // The account. What only a login brings (and the completion of an automatic account, whose screen a login
    // replaces) is plain; what other answers or pushes bring too is on the clock.
    int uid = 0;
    std::string skey = std::string(33, '0');  ///< the session key; never logged
    std::string user;                         ///< the account's name
    int status = 0;                           ///< 1 while an automatic account has no name and password
    std::string avatar;                       ///< a path on the image server
    int login_days = 0;
    Clocked<std::string> name{walletClock};  ///< the nickname
    ClockedInt sex{walletClock};
    Clocked<std::string> birthday{walletClock}, zone{walletClock}, contact{walletClock};
    Clocked<std::string> ps{walletClock};  ///< the signature
    ClockedInt total_board{walletClock}, total_win{walletClock}, exp{walletClock};
    ClockedInt is_get{walletClock};          ///< 1 once today's login reward is taken
    ClockedInt mfirst{walletClock};          ///< 1 after the first recharge
    ClockedInt msg_number{walletClock, -1};  ///< unread messages; -1 until the first heartbeat

    int onplay = 0;  ///< players online, the hall's count rather than the account's: the latest writer's

    // Belongings, which the heartbeat brings as well as the answers and messages that change them.
    ClockedInt money{walletClock};  ///< gold
    ClockedInt rmb{walletClock};    ///< diamonds
    ClockedInt coin{walletClock};   ///< vouchers
    ClockedInt huanpai{walletClock}, jinbi{walletClock}, fanbei4{walletClock}, fanbei8{walletClock},
        tiren{walletClock};
    ClockedInt jiamisuo{walletClock}, yaoshi{walletClock};  ///< locks and keys of the safe box
    ClockedInt pay_total{walletClock};
    ClockedInt cur_motoring{walletClock};  ///< the car in use; 0 for none
    Clocked<CarCounts> motoring{walletClock};
    Clocked<GiftCounts> gift{walletClock};
    bool moneyChanged = false;  ///< by something outside the card room, which then redraws

    // The server's configuration, copied at login.
    std::array<int, 18> vip_config{18, 88, 188, 1888, 2888};  ///< the recharge total of each VIP level
    std::map<int, int> propIdByType, propRmbByType;
    int sendmsg_amount = 0;  ///< the daily limit of mail attachments, in 10,000 gold
    int meinv_pic_isopen = 0;
    int bourse_isopen = 0;
    std::array<int, 4> bourse_money{};  ///< the amounts of gold that can be put on the market
    int bourse_rmb_ratio = 0, bourse_charge_ratio = 0, bourse_base_money = 0;
    std::string weixin_share_url = "https://cardhall.example/";
    std::string weixin_share_title = "一起来玩牌";
    std::string weixin_share_content = "三张、龙虎斗、万人场，玩法多多，快来和我一起玩吧！";
    std::string event_url = "https://cardhall.example/events";
    std::string rmb_help_url;

    // Local settings.
    double bgMusicVolume = 0.5, effectVolume = 0.5;
    bool quiet = false;
    bool vibrate = false;

    // Where the player is.
    int venueIndex = kNoVenue;
    bool inRoom = false;      ///< at the card table, where gifts go over the table's connection
    bool musicScene = false;  ///< on a screen that has background music
    bool fromMulLogin = false;
    int payPos = 0;  ///< the screen from which a purchase starts, as the payment reports it
    std::time_t lastChatTime = wallClock().seconds();

    // What has been shown or fetched already.
    bool noticeShown = false, noticeDone = false, bonusShown = false, doubleActivityShown = false;
    bool carListLoaded = false;
    bool rankLoaded = false;
    int rankCount = 0;

    // Avatars.
    bool avatarChanged = false;  ///< the own one, which the lobby then redraws
    std::set<int> avatarQueue;   ///< players whose picture is to be downloaded

    // The return from the background. Whoever fetches a game's state anew clears its flag.
    std::time_t backgroundTime = 0;
    bool resumePending = false;  ///< nothing sounds meanwhile
    bool roomResync = false, caipiaoResync = false;
    bool wanrenResync = false, longhuResync = false, yuxiaxieResync = false;

    // The side games.
    CaipiaoState caipiao;
    BankerRoomState wanren, longhu;
    YuxiaxieRoomState yuxiaxie;
};

inline GameModel& model() {
    return GameModel::getInstance();
}

}  // namespace cardhall
