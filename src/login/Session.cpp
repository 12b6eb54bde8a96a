#include "login/Session.h"

#include "banker/BankerLink.h"
#include "core/GameModel.h"
#include "core/Host.h"
#include "core/Utils.h"
#include "engine/draw/Pictures.h"
#include "minigames/caipiao/CaipiaoTimer.h"
#include "net/HttpAgent.h"
#include "net/timers/HeartBeatTimer.h"
#include "net/timers/LoadAvatarTimer.h"
#include "social/broadcast/LabaTimer.h"
#include "social/friends/FriendTimer.h"
#include "social/redpacket/RedTimer.h"

namespace cardhall {
namespace {

template <class T, class Member = T>
struct Field {
    const char* key;
    Member GameModel::*member;
};

/// What only a login brings, besides the completion of an automatic account: each login replaces it.
constexpr Field<int> kAccountNumbers[] = {
    {"uid", &GameModel::uid},
    {"status", &GameModel::status},
    {"login_days", &GameModel::login_days},
};

constexpr Field<std::string> kAccountTexts[] = {
    {"user", &GameModel::user},
    {"avatar", &GameModel::avatar},
    {"skey", &GameModel::skey},
};

/// What other answers or pushes bring too, and which the login's answer replaces only when it is newer.
constexpr Field<int, ClockedInt> kClockedNumbers[] = {
    {"sex", &GameModel::sex},
    {"is_get", &GameModel::is_get},
    {"total_board", &GameModel::total_board},
    {"total_win", &GameModel::total_win},
    {"exp", &GameModel::exp},
    {"mfirst", &GameModel::mfirst},
};

constexpr Field<std::string, Clocked<std::string>> kClockedTexts[] = {
    {"name", &GameModel::name}, {"birthday", &GameModel::birthday},
    {"zone", &GameModel::zone}, {"contact", &GameModel::contact},
    {"ps", &GameModel::ps},
};

constexpr Field<int> kConfigNumbers[] = {
    {"onplay", &GameModel::onplay},
    {"sendmsg_amount", &GameModel::sendmsg_amount},
    {"bourse_isopen", &GameModel::bourse_isopen},
    {"bourse_rmb_ratio", &GameModel::bourse_rmb_ratio},
    {"bourse_charge_ratio", &GameModel::bourse_charge_ratio},
    {"bourse_base_money", &GameModel::bourse_base_money},
};

constexpr Field<std::string> kConfigTexts[] = {
    {"weixin_share_url", &GameModel::weixin_share_url},
    {"weixin_share_title", &GameModel::weixin_share_title},
    {"weixin_share_content", &GameModel::weixin_share_content},
    {"event_url", &GameModel::event_url},
    {"rmb_help_url", &GameModel::rmb_help_url},
};

template <class Number, class Text>
void copyFields(const JsonView& data, std::span<const Field<int, Number>> numbers,
                std::span<const Field<std::string, Text>> texts) {
    for (const auto& field : numbers) model().*field.member = data[field.key].asInt();
    for (const auto& field : texts) model().*field.member = data[field.key].asString();
}

void copyNumbers(const JsonView& array, std::span<int> target) {
    for (int i = 0; i < std::ssize(target); ++i) target[i] = array[i].asInt();
}

void takeBankerLimits(BankerRoomState& game, const std::string& name) {
    game.up_money = gameConfig()[name + "_up_money"].asInt();
    game.down_money = gameConfig()[name + "_down_money"].asInt();
}

void takeConfiguration() {
    GameModel& me = model();
    const JsonView config = gameConfig();
    copyFields<int, std::string>(config, kConfigNumbers, kConfigTexts);
    copyNumbers(config["bourse_money"], me.bourse_money);
    copyNumbers(config["vip_config"], me.vip_config);
    takeBankerLimits(me.wanren, "wanren");
    takeBankerLimits(me.longhu, "longhudou");
    takeBankerLimits(me.yuxiaxie, "yuxiaxie");
    for (const JsonView prop : config["props"]) {
        if (prop["flag"].asInt() != 1) continue;
        me.propIdByType[prop["type"].asInt()] = prop["id"].asInt();
        me.propRmbByType[prop["type"].asInt()] = prop["rmb"].asInt();
    }
}

void startTimers() {
    LabaTimer::getInstance().startScheduler();
    CaipiaoTimer::getInstance().startScheduler();
    HeartBeatTimer::getInstance().startScheduler();
    WanrenTimer::getInstance().startScheduler();
    LoadAvatarTimer::getInstance().startScheduler();
    FriendTimer::getInstance().startScheduler();
    LonghuTimer::getInstance().startScheduler();
    YuxiaxieTimer::getInstance().startScheduler();
    RedTimer::getInstance().startScheduler();
}

}  // namespace

void applyLogin(const Reply& login) {
    pictures().loadSheet("MyRes/Common/Caipiao/common-caipiao.plist");
    GameModel& me = model();
    const JsonView account = login.data();
    if (account["uid"].asInt() != me.uid) me.beginAccount();
    copyFields<int, std::string>(account, kAccountNumbers, kAccountTexts);
    {
        // Taken once the game configuration has come too, which may have been later. What is on the clock
        // is the login's whatever arrived before it for the account before; for the same account, it stays
        // only if it is newer than what a push or another answer has brought since the login was sent.
        const auto answering = login.answering();
        copyFields<ClockedInt, Clocked<std::string>>(account, kClockedNumbers, kClockedTexts);
        me.takeBelongings(account);
    }
    takeConfiguration();
    me.fromMulLogin = false;

    api().setUidAndSkey(me.uid, me.skey);
    api().doGetImageByUri(0, me.uid, host().getAvatarShortPath(me.uid));
    Utils::preMkdirOfChat(me.uid);
    startTimers();
}

}  // namespace cardhall
