/*
 * Turns the requests of the HTTP API into calls: a method packs its arguments into a parameter
 * map, hands it with the matching action to call(), and returns at once the slot that the answer
 * will fill. The action's code picks the slot, so methods that use the same code share one, and a
 * new request takes the slot over from the one before it. The logins and registrations also pass
 * their parameters through withDevice(). Arguments go out as they come, with no range check here,
 * so callers must check them first.
 */
#include "core/GameModel.h"
#include "core/Host.h"
#include "net/HttpAgent.h"

namespace cardhall {
namespace {

// Goes out as "pid" with each partner login, beside the three texts that the caller supplies.
constexpr int kPartnerId = 25;
// Belongs to the action built in doThirdpartyLogin() alone; doLogin() uses whatever Api::Login
// carries.
constexpr int kPartnerTimeoutSeconds = 60;

}  // namespace

// Works on its own copy, so the caller's map is untouched. A map's insert() skips keys that are
// present: a "mac" already in the parameters would keep its value. The two entries of doLogin()
// thus come back as seven, and an empty map as five.
HttpAgent::Params HttpAgent::withDevice(Params params) {
    params.insert({{"device", host().getPhoneDeviceType()},
                   {"imei", host().getPhoneIMEI()},
                   {"imsi", host().getPhoneIMSI()},
                   {"mac", host().getPhoneMAC()},
                   {"channel_id", host().getChannelId()}});
    return params;
}

HttpPacket& HttpAgent::doAnnouncement() {
    return call(Api::Announcement);
}

// The device fields are the whole request here, since there is no user name or password to send.
HttpPacket& HttpAgent::doAutoRegister() {
    return call(Api::AutoRegister, withDevice({}));
}

HttpPacket& HttpAgent::doAwardList() {
    return call(Api::AwardList);
}

HttpPacket& HttpAgent::doBrokeGet() {
    return call(Api::BrokeGet);
}

HttpPacket& HttpAgent::doBrokeNum() {
    return call(Api::BrokeNum);
}

// The award goes as a JSON number but the mobile as a text, which keeps a leading zero or plus
// sign.
HttpPacket& HttpAgent::doExchangeAward(int awardId, Text mobile) {
    return call(Api::ExchangeAward, {{"award_id", awardId}, {"mobile", mobile}});
}

// Asking again before the answer is in sends a second request and does not recall the first. With
// goods 3 and then 5, only the answer for 5 can fill the slot, though the server may have acted on
// both. The same holds for the other methods here that spend or claim something.
HttpPacket& HttpAgent::doExchangeMoney(int goodsId) {
    return call(Api::ExchangeMoney, {{"goods_id", goodsId}});
}

HttpPacket& HttpAgent::doFeedback(Text content) {
    return call(Api::Feedback, {{"content", content}});
}

HttpPacket& HttpAgent::doGoodsList() {
    return call(Api::GoodsList);
}

HttpPacket& HttpAgent::doHeartBeat() {
    return call(Api::HeartBeat);
}

HttpPacket& HttpAgent::doLogin(Text user, Text password) {
    return call(Api::Login, withDevice({{"user", user}, {"password", password}}));
}

// Shares its slot with doLogin(), because the action is built with the code of Api::Login: whoever
// polls for a login need not know which kind was sent, and the later of the two wins. Only the
// action's name and timeout differ.
HttpPacket& HttpAgent::doThirdpartyLogin(Text puid, Text pname, Text ptoken) {
    // The host names the action at run time, so it cannot be a constant like the others. The local
    // keeps the text alive until call() has returned.
    const std::string name = host().getLoginString();
    // Anonymous, as no account is logged in yet that the request could be sent for.
    const ApiAction partnerLogin{Api::Login.code, name, ApiAction::Anonymous, kPartnerTimeoutSeconds};
    return call(partnerLogin,
                withDevice({{"pid", kPartnerId}, {"puid", puid}, {"pname", pname}, {"ptoken", ptoken}}));
}

HttpPacket& HttpAgent::doLoginReward() {
    return call(Api::LoginReward);
}

HttpPacket& HttpAgent::doLottery(int ratio) {
    return call(Api::Lottery, {{"ratio", ratio}});
}

HttpPacket& HttpAgent::doLotteryInfo() {
    return call(Api::LotteryInfo);
}

HttpPacket& HttpAgent::doMarquee() {
    return call(Api::Marquee);
}

HttpPacket& HttpAgent::doMessageList() {
    return call(Api::MessageList);
}

HttpPacket& HttpAgent::doModifyInfo(Text name, int sex, Text ps) {
    return call(Api::ModifyInfo, {{"name", name}, {"sex", sex}, {"ps", ps}});
}

HttpPacket& HttpAgent::doOnPlayInfo() {
    return call(Api::OnPlayInfo);
}

HttpPacket& HttpAgent::doPayRecord() {
    return call(Api::PayRecord);
}

HttpPacket& HttpAgent::doPlayNReward() {
    return call(Api::PlayNReward);
}

HttpPacket& HttpAgent::doRankList() {
    return call(Api::RankList);
}

HttpPacket& HttpAgent::doRegister(Text user, Text password, int sex) {
    return call(Api::Register, withDevice({{"user", user}, {"password", password}, {"sex", sex}}));
}

// Sends the channel alone, without the other device fields, and asks the host for it directly.
HttpPacket& HttpAgent::doUpdate() {
    return call(Api::Update, {{"channel_id", host().getChannelId()}});
}

HttpPacket& HttpAgent::doUserInfo() {
    return call(Api::UserInfo);
}

HttpPacket& HttpAgent::doVenueList() {
    return call(Api::VenueList);
}

HttpPacket& HttpAgent::doAwardLog() {
    return call(Api::AwardLog);
}

HttpPacket& HttpAgent::doSlotStart(int bet) {
    return call(Api::SlotStart, {{"bet", bet}});
}

HttpPacket& HttpAgent::doSlotChange(int index) {
    return call(Api::SlotChange, {{"index", index}});
}

// The slot to poll is that of Api::SlotEnd, whose spelling differs from the method's.
HttpPacket& HttpAgent::doSlatEnd() {
    return call(Api::SlotEnd);
}

HttpPacket& HttpAgent::doTaskInfo() {
    return call(Api::TaskInfo);
}

HttpPacket& HttpAgent::doTaskGet(Text task) {
    return call(Api::TaskGet, {{"task", task}});
}

// Takes the channel from the model, unlike doUpdate(), so the model must hold it before this is
// called.
HttpPacket& HttpAgent::doGameConf() {
    return call(Api::GameConf, {{"channel_id", model().channel_id}});
}

HttpPacket& HttpAgent::doCompleteInfo(Text user, Text password) {
    return call(Api::CompleteInfo, {{"user", user}, {"password", password}});
}

HttpPacket& HttpAgent::doExchangeProp(int propId) {
    return call(Api::ExchangeProp, {{"prop_id", propId}});
}

HttpPacket& HttpAgent::doMessageReset() {
    return call(Api::MessageReset);
}

HttpPacket& HttpAgent::doCaiShenGet() {
    return call(Api::CaiShenGet);
}

// Fills the slot of Api::MotoringList; there is no action named after the car shop.
HttpPacket& HttpAgent::doCarShopGet() {
    return call(Api::MotoringList);
}

// Fills the slot of Api::PlayerFollowList, the list that goes with the two follow requests below.
HttpPacket& HttpAgent::doPlayerListGet() {
    return call(Api::PlayerFollowList);
}

HttpPacket& HttpAgent::doPlayerFollow(int fuid) {
    return call(Api::PlayerFollow, {{"fuid", fuid}});
}

HttpPacket& HttpAgent::doPlayerUnFollow(int fuid) {
    return call(Api::PlayerUnFollow, {{"fuid", fuid}});
}

// Shares one slot with doPlayerInfo2(): asking for player 7 and then player 9, by either method,
// leaves only the answer for 9 to be taken.
HttpPacket& HttpAgent::doPlayerInfo(int fuid) {
    return call(Api::PlayerInfo, {{"fuid", fuid}});
}

// The same request with the player's number as a JSON string instead of a JSON number, for callers
// that hold it as text.
HttpPacket& HttpAgent::doPlayerInfo2(Text fuid) {
    return call(Api::PlayerInfo, {{"fuid", fuid}});
}

// The six numbers from money to tiren are all plain ints in a row, so swapping two of them at a
// call still compiles. Their order here must stay that of the declaration.
HttpPacket& HttpAgent::doMessageSend(Text tuid, Text title, Text content, int money, int huanpai, int jinbi,
                                     int fanbei4, int fanbei8, int tiren, int motoringId) {
    // All ten entries are sent each time; a count of zero goes out as 0 and is not left out.
    return call(Api::MessageSend, {{"tuid", tuid},
                                   {"title", title},
                                   {"content", content},
                                   {"money", money},
                                   {"huanpai", huanpai},
                                   {"jinbi", jinbi},
                                   {"fanbei4", fanbei4},
                                   {"fanbei8", fanbei8},
                                   {"tiren", tiren},
                                   {"motoring_id", motoringId}});
}

HttpPacket& HttpAgent::doMotoringBuy(int mid) {
    return call(Api::MotoringBuy, {{"mid", mid}});
}

HttpPacket& HttpAgent::doMotoringChoose(int mid) {
    return call(Api::MotoringChoose, {{"mid", mid}});
}

HttpPacket& HttpAgent::doMessageGetGift(int mid, int index) {
    return call(Api::MessageGetGift, {{"mid", mid}, {"index", index}});
}

HttpPacket& HttpAgent::doLotteryTimes() {
    return call(Api::LotteryTimes);
}

HttpPacket& HttpAgent::doLotteryTimesGet() {
    return call(Api::LotteryTimesGet);
}

HttpPacket& HttpAgent::doFeedbackList() {
    return call(Api::FeedbackList);
}

HttpPacket& HttpAgent::doPetInfo() {
    return call(Api::PetInfo);
}

HttpPacket& HttpAgent::doPetGet() {
    return call(Api::PetGet);
}

HttpPacket& HttpAgent::doFriendRequest(Text fuid, int giftId) {
    return call(Api::FriendRequest, {{"fuid", fuid}, {"gift_id", giftId}});
}

HttpPacket& HttpAgent::doFriendDel(int fuid) {
    return call(Api::FriendDel, {{"fuid", fuid}});
}

HttpPacket& HttpAgent::doFriendRequestList() {
    return call(Api::FriendRequestList);
}

// Both numbers are ints, with the request first and the decision second; the status is passed on
// unchecked.
HttpPacket& HttpAgent::doFriendCheck(int qid, int status) {
    return call(Api::FriendCheck, {{"qid", qid}, {"status", status}});
}

HttpPacket& HttpAgent::doFriendList() {
    return call(Api::FriendList);
}

HttpPacket& HttpAgent::doFriendRequestDel(int qid) {
    return call(Api::FriendRequestDel, {{"qid", qid}});
}

// "puid" is a number here, while the parameter of the same name in doThirdpartyLogin() is a text.
HttpPacket& HttpAgent::doPlayerGift(int puid, int giftId) {
    return call(Api::PlayerGift, {{"puid", puid}, {"gift_id", giftId}});
}

HttpPacket& HttpAgent::doGiftList(int mid) {
    return call(Api::GiftList, {{"mid", mid}});
}

HttpPacket& HttpAgent::doExchangeRecord() {
    return call(Api::ExchangeRecord);
}

// "tuid" is a text, as in doMessageSend(), whereas doTransfer() sends it as a number.
HttpPacket& HttpAgent::doPlayerMotoringSend(Text tuid, int motoringId) {
    return call(Api::PlayerMotoringSend, {{"tuid", tuid}, {"motoring_id", motoringId}});
}

HttpPacket& HttpAgent::doLuckybagGet(Text bseq) {
    return call(Api::LuckyBagGet, {{"bseq", bseq}});
}

HttpPacket& HttpAgent::doLuckybagInfo() {
    return call(Api::LuckyBagInfo);
}

HttpPacket& HttpAgent::doLuckybagGetList() {
    return call(Api::LuckyBagGetList);
}

HttpPacket& HttpAgent::doSafeBoxCreate(int smoney) {
    return call(Api::SafeBoxCreate, {{"smoney", smoney}});
}

HttpPacket& HttpAgent::doSafeBoxList() {
    return call(Api::SafeBoxList);
}

HttpPacket& HttpAgent::doSafeBoxUpgrade(int sid, Text passwd) {
    return call(Api::SafeBoxUpgrade, {{"sid", sid}, {"passwd", passwd}});
}

// Finds the box by the text "seq", as doSafeBoxGet() does; doSafeBoxUpgrade() goes by the number
// "sid" instead.
HttpPacket& HttpAgent::doSafeBoxInfo(Text seq) {
    return call(Api::SafeBoxInfo, {{"seq", seq}});
}

HttpPacket& HttpAgent::doSafeBoxGet(Text seq, Text passwd) {
    return call(Api::SafeBoxGet, {{"seq", seq}, {"passwd", passwd}});
}

HttpPacket& HttpAgent::doTransfer(int tuid, int tmoney) {
    return call(Api::Transfer, {{"tuid", tuid}, {"tmoney", tmoney}});
}

// Takes two plain ints, so the order matters: "smoney" first, then "srmb".
HttpPacket& HttpAgent::doBourseSell(int smoney, int srmb) {
    return call(Api::BourseSell, {{"smoney", smoney}, {"srmb", srmb}});
}

HttpPacket& HttpAgent::doBourseList() {
    return call(Api::BourseList);
}

HttpPacket& HttpAgent::doBourseBuy(int sid) {
    return call(Api::BourseBuy, {{"sid", sid}});
}

HttpPacket& HttpAgent::doBourseRecycle(int sid) {
    return call(Api::BourseRecycle, {{"sid", sid}});
}

HttpPacket& HttpAgent::doBourseMyList() {
    return call(Api::BourseMyList);
}

}  // namespace cardhall
