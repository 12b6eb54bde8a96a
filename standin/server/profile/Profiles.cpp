/*
 * Answers the client's actions for viewing a player, editing one's own profile and giving away
 * gifts or cars. The constructor ties each action name to one method, which checks the parameters
 * and the accounts first and writes last, so that a refused edit or car leaves the accounts as
 * they were. Account changes go through accounts.update(), gifts through giveGift(). A new name
 * and a sent car are also published as events; Tasks counts the first towards a goal.
 */
#include "server/profile/Profiles.h"

#include "server/accounts/Names.h"
#include "server/profile/Gifts.h"
#include "server/social/Friends.h"

namespace standin {
namespace {

// Each action numbers its refusals in its own way.
constexpr int kNoSuchPlayer = 302;
constexpr int kNoReceiver = 302, kWrongReceiver = 303, kDiamondsShort = 304, kGoldShort = 305;
constexpr int kNoSuchCar = 301;
constexpr int kNameRefused = 312, kSignatureRefused = 313;

// These limits count bytes. A Chinese character takes three in UTF-8, so 40 bytes hold 13 of them
// and 60 bytes hold 20.
constexpr std::size_t kLeastNameBytes = 2, kMostNameBytes = 40, kMostSignatureBytes = 60;

// Cars are numbered from 1 but stored from index 0, so car 3 is cars[2]. A number out of range
// counts as not owned, which lets callers pass the client's number unchecked.
int owned(const Account& account, int car) {
    return car >= 1 && car <= kCarCount ? account.cars[car - 1] : 0;
}

}  // namespace

Profiles::Profiles(Context& context) : context_(context) {
    Api& api = context.api;
    api.action("PlayerInfo", [this](const Call& call) { return describe(call); });
    api.action("ModifyInfo", [this](const Call& call) { return modify(call); });
    api.action("PlayerGift", [this](const Call& call) { return sendGift(call); });
    api.action("PlayerMotoringSend", [this](const Call& call) { return sendCar(call); });
    api.action("MotoringChoose", [this](const Call& call) { return chooseCar(call); });
}

Answer Profiles::describe(const Call& call) const {
    const int uid = call.params["fuid"].asId();
    if (!context_.accounts.find(uid)) return refuse(kNoSuchPlayer, "玩家ID不存在");
    Json::Value player = context_.accounts.profileJson(uid);
    player["isfriend"] = int{areFriends(context_.db, call.account.uid, uid)};
    return object({{"playerinfo", player}});
}

// Name, sex and signature are replaced together, after all checks have passed. A sex other than
// kMale is stored as kFemale.
Answer Profiles::modify(const Call& call) {
    const int uid = call.account.uid, sex = call.params["sex"].asInt() == kMale ? kMale : kFemale;
    const std::string name = trimmedName(call.params["name"].asText()),
                      signature = call.params["ps"].asText();
    // Keeping the name skips the checks for objections and duplicates and earns no deed, but its
    // length is still checked.
    const bool renamed = name != call.account.name;
    if (name.size() < kLeastNameBytes || name.size() > kMostNameBytes)
        return refuse(kNameRefused, "昵称长度不符合要求");
    if (renamed) {
        if (const auto objection = objectionToName(name, uid))
            return refuse(kNameRefused, std::string(*objection));
        if (context_.accounts.isNameTaken(name, uid)) return refuse(kNameRefused, "该昵称已被使用");
    }
    if (signature.size() > kMostSignatureBytes) return refuse(kSignatureRefused, "个性签名太长");

    context_.accounts.update(uid, [&](Account& account) {
        account.name = name;
        account.sex = sex;
        account.signature = signature;
    });
    if (renamed) context_.events.publish(DeedDone{uid, Deed::ChangedName});
    return object({{"name", name}, {"sex", sex}, {"ps", signature}});
}

Answer Profiles::sendGift(const Call& call) {
    const int from = call.account.uid, to = call.params["puid"].asId();
    if (to == 0) return refuse(kNoReceiver, "被赠送玩家id为空");
    if (to == from || !context_.accounts.find(to)) return refuse(kWrongReceiver, "被赠送玩家id错误");
    // giveGift() decides and pays; this merely turns its outcome into an answer. An unknown gift
    // is refused without a number.
    switch (giveGift(context_, from, to, call.params["gift_id"].asInt())) {
    case GiftOutcome::Given: return context_.accounts.walletJson(from);
    case GiftOutcome::DiamondsShort: return refuse(kDiamondsShort, "钻石不足");
    case GiftOutcome::GoldShort: return refuse(kGoldShort, "金币不足");
    case GiftOutcome::NoSuchGift: break;
    }
    return refuse("礼物不存在");
}

Answer Profiles::sendCar(const Call& call) {
    const Account& giver = call.account;
    const int to = call.params["tuid"].asId(), car = call.params["motoring_id"].asInt();
    if (to == giver.uid || !context_.accounts.find(to)) return refuse("玩家ID不存在");
    // The car in use must stay. With one car 2 that is also the current car, 1 <= 1 refuses; with
    // two of them, one may go. An invalid number has 0 owned and is refused too, which keeps the
    // index car - 1 below within the array.
    if (owned(giver, car) <= (giver.currentCar == car ? 1 : 0)) return refuse("没有可送的座驾");
    context_.accounts.update(giver.uid, [car](Account& account) { --account.cars[car - 1]; });
    context_.accounts.update(to, [car](Account& account) { ++account.cars[car - 1]; });
    context_.events.publish(MailWanted{to, "收到座驾", giver.name + "送给您一辆座驾，已经停进您的车库。"});
    return object({{"pinfo", context_.accounts.walletJson(giver.uid)}});
}

Answer Profiles::chooseCar(const Call& call) {
    const int car = call.params["mid"].asInt();
    if (owned(call.account, car) == 0) return refuse(kNoSuchCar, "您没有该座驾");
    context_.accounts.update(call.account.uid, [car](Account& account) { account.currentCar = car; });
    return object({{"cur_motoring", car}});
}

}  // namespace standin
