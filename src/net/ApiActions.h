/// The actions of the HTTP API. HttpAgent has a request method for each.
#pragma once

#include <string_view>

namespace cardhall {

// One constant describes a whole request: HttpAgent::call() picks the packet by `code`, and
// urlOf() writes `name` and whatever `identity` asks for into the URL. Being an aggregate, it lets
// a constant leave off its last members, so {1003, "BrokeGet"} is a Session request with a
// 20-second connect timeout.
struct ApiAction {
    /// What goes into "uid" and "skey".
    enum Identity {
        // Also ties the request to the account that is current when it is sent. An answer that
        // comes after that account has been left is dropped; the other identities record no
        // account.
        Session,    ///< the player's
        Anonymous,  ///< neither is sent
        // The skey is the MD5 of the trimmed parameter text followed by the signing key. The URL
        // then runs uid, skey, ver, param.
        Signed,     ///< 0 and the signature of the parameters
        // The same signature as Signed, but with ver ahead of uid and skey.
        SignedAfterVersion,
    };

    // Has to be unique. Answers are stored by this number, so with two actions on one code the
    // later request would make the earlier one's answer count as outdated.
    int code;  ///< names the slot that takes the answer
    // Goes out as the "action" value, so respelling it changes the request itself.
    std::string_view name;
    // An action that names no identity sends the player's own uid and skey, so one that is to go
    // without them must say Anonymous.
    Identity identity = Session;
    int connectTimeoutSeconds = 20;
};

namespace Api {

inline constexpr ApiAction Announcement{1000, "Announcement", ApiAction::Anonymous};
// The one action here whose signature follows the version.
inline constexpr ApiAction AutoRegister{1001, "AutoRegister", ApiAction::SignedAfterVersion};
inline constexpr ApiAction AwardList{1002, "AwardList", ApiAction::Anonymous};
inline constexpr ApiAction BrokeGet{1003, "BrokeGet"};
inline constexpr ApiAction BrokeNum{1004, "BrokeNum"};
inline constexpr ApiAction ExchangeAward{1005, "ExchangeAward"};
inline constexpr ApiAction ExchangeMoney{1006, "ExchangeMoney"};
inline constexpr ApiAction Feedback{1007, "Feedback"};
inline constexpr ApiAction GoodsList{1008, "GoodsList", ApiAction::Anonymous};
inline constexpr ApiAction HeartBeat{1009, "HeartBeat"};
inline constexpr ApiAction Login{1010, "Login", ApiAction::Anonymous};
inline constexpr ApiAction LoginReward{1011, "LoginReward"};
// Session is spelled out only because the timeout comes after it. The wheel keeps turning until
// this request is answered, and gives the stake back if it fails.
inline constexpr ApiAction Lottery{1012, "Lottery", ApiAction::Session, 8};
inline constexpr ApiAction LotteryInfo{1013, "LotteryInfo", ApiAction::Anonymous};
inline constexpr ApiAction Marquee{1014, "Marquee", ApiAction::Anonymous};
inline constexpr ApiAction MessageList{1015, "MessageList"};
inline constexpr ApiAction ModifyInfo{1016, "ModifyInfo"};
inline constexpr ApiAction OnPlayInfo{1017, "OnPlayInfo", ApiAction::Anonymous};
inline constexpr ApiAction PayRecord{1018, "PayRecord"};
inline constexpr ApiAction PlayNReward{1019, "PlayNReward"};
inline constexpr ApiAction RankList{1020, "RankList", ApiAction::Anonymous};
// Signed with uid 0 in place of a player's session.
inline constexpr ApiAction Register{1021, "Register", ApiAction::Signed};
inline constexpr ApiAction Update{1022, "Update", ApiAction::Anonymous, 10};
inline constexpr ApiAction UserInfo{1023, "UserInfo"};
inline constexpr ApiAction VenueList{1024, "VenueList", ApiAction::Anonymous};
inline constexpr ApiAction AwardLog{1025, "AwardLog"};
inline constexpr ApiAction SlotStart{1026, "SlotStart"};
inline constexpr ApiAction SlotChange{1027, "SlotChange"};
inline constexpr ApiAction SlotEnd{1028, "SlotEnd"};
inline constexpr ApiAction TaskInfo{1029, "TaskInfo"};
inline constexpr ApiAction TaskGet{1030, "TaskGet"};
// HttpAgent::httpCallback() compares against this code and keeps the data of a good answer as the
// game configuration.
inline constexpr ApiAction GameConf{1031, "GameConf", ApiAction::Anonymous};
inline constexpr ApiAction CompleteInfo{1032, "CompleteInfo"};
inline constexpr ApiAction ExchangeProp{1033, "ExchangeProp"};
inline constexpr ApiAction MessageReset{1034, "MessageReset"};
inline constexpr ApiAction CaiShenGet{1035, "CaiShenGet"};
inline constexpr ApiAction MotoringList{1036, "MotoringList"};
inline constexpr ApiAction PlayerFollowList{1037, "PlayerFollowList"};
inline constexpr ApiAction PlayerFollow{1038, "PlayerFollow"};
inline constexpr ApiAction PlayerUnFollow{1039, "PlayerUnFollow"};
inline constexpr ApiAction PlayerInfo{1040, "PlayerInfo"};
inline constexpr ApiAction MessageSend{1041, "MessageSend"};
inline constexpr ApiAction MotoringBuy{1042, "MotoringBuy"};
inline constexpr ApiAction MotoringChoose{1043, "MotoringChoose"};
inline constexpr ApiAction MessageGetGift{1044, "MessageGetGift"};
inline constexpr ApiAction LotteryTimes{1045, "LotteryTimes"};
inline constexpr ApiAction LotteryTimesGet{1046, "LotteryTimesGet"};
inline constexpr ApiAction FeedbackList{1047, "FeedbackList"};
inline constexpr ApiAction PetInfo{1048, "PetInfo"};
inline constexpr ApiAction PetGet{1049, "PetGet"};
inline constexpr ApiAction FriendRequest{1050, "FriendRequest"};
inline constexpr ApiAction FriendDel{1051, "FriendDel"};
inline constexpr ApiAction FriendRequestList{1052, "FriendRequestList"};
inline constexpr ApiAction FriendCheck{1053, "FriendCheck"};
inline constexpr ApiAction FriendList{1054, "FriendList"};
inline constexpr ApiAction FriendRequestDel{1055, "FriendRequestDel"};
inline constexpr ApiAction PlayerGift{1056, "PlayerGift"};
// Codes are written out, not counted, so the step from 1056 to 1058 shifts nothing. A new action
// needs a number that no other line uses.
inline constexpr ApiAction GiftList{1058, "GiftList"};
inline constexpr ApiAction ExchangeRecord{1059, "ExchangeRecord"};
inline constexpr ApiAction PlayerMotoringSend{1060, "PlayerMotoringSend"};
inline constexpr ApiAction LuckyBagGet{1061, "LuckyBagGet"};
inline constexpr ApiAction LuckyBagInfo{1062, "LuckyBagInfo"};
inline constexpr ApiAction LuckyBagGetList{1063, "LuckyBagGetList"};
inline constexpr ApiAction SafeBoxCreate{1064, "SafeBoxCreate"};
inline constexpr ApiAction SafeBoxList{1065, "SafeBoxList"};
inline constexpr ApiAction SafeBoxUpgrade{1066, "SafeBoxUpgrade"};
inline constexpr ApiAction SafeBoxInfo{1067, "SafeBoxInfo"};
inline constexpr ApiAction SafeBoxGet{1068, "SafeBoxGet"};
inline constexpr ApiAction Transfer{1069, "Transfer"};
inline constexpr ApiAction BourseSell{1070, "BourseSell"};
inline constexpr ApiAction BourseList{1071, "BourseList"};
inline constexpr ApiAction BourseBuy{1072, "BourseBuy"};
inline constexpr ApiAction BourseRecycle{1073, "BourseRecycle"};
inline constexpr ApiAction BourseMyList{1074, "BourseMyList"};

}  // namespace Api
}  // namespace cardhall
