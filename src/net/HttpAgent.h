/// The client of the HTTP API and of the image server. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "core/model/WalletClock.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Singleton.h"
#include "net/ApiActions.h"
#include "net/Reply.h"

namespace engine {
struct HttpResponse;
}

namespace cardhall {

/// The result slot of one request code. It keeps its last answer until the next one arrives.
struct HttpPacket {
    bool isPending() const { return status == HttpStatus::Pending; }
    /// A copy of how the latest request has ended.
    Reply outcome() const { return {status, reply, moments}; }
    /// The outcome once there is one, and only once: the slot reads as pending again. Nothing, also, for an
    /// outcome of a request sent for an account that a login has ended since.
    std::optional<Reply> take();
    /// Whether the request sent at `sent` is still the one whose outcome this slot keeps and hands over: the
    /// latest of its code, sent for no account or for the one logged in. Another request of the code ends
    /// it, and so does a login as another account; its answer then fills nothing, and nobody waits for it.
    bool isLatest(WalletClock::Moment sent) const;
    /// The "data" of the last answer that was parsed, whatever became of later requests.
    JsonView data() const { return JsonView(reply)["data"]; }
    /// Until the waiter is gone, the answer to the latest request counts as awaited, also once it has
    /// arrived, so that the heartbeat gives way to it.
    void awaitedBy(const engine::Mortal& waiter) const;

    HttpStatus status = HttpStatus::Pending;
    Json::Value param;      ///< of the latest request
    std::string paramText;  ///< the same, as it was sent
    std::string body;       ///< inflated, or as received when it does not inflate
    Json::Value reply;
    WalletClock::Moment requested = 0;  ///< when the latest request was sent
    /// That the latest request was sent for; none for an action that no account makes, such as a login.
    std::optional<WalletClock::Account> account;
    WalletClock::Answer moments;  ///< of the latest outcome
};

enum class ImageStatus { Pending = 0, NoResponse = 1, NotWritable = 2, Available = 3 };
enum class UploadStatus { Pending = 0, Failed = 2, Succeeded = 3 };

/// One avatar download.
struct HttpImagePacket {
    bool isAvailable() const { return status == ImageStatus::Available; }

    ImageStatus status = ImageStatus::Pending;
    std::string path;  ///< the picture's file
    int request = 0;   ///< counts the requests, of which only the latest may fill the packet
};

/// Nobody is called back: a request method returns the slot that its answer will fill, for polling. Only the
/// answer to a slot's latest request fills it, and none to a request sent for an account that a login has
/// ended since (`HttpPacket::isLatest`).
class HttpAgent : public Singleton<HttpAgent> {
public:
    using Text = const std::string&;

    static constexpr int kImageSlots = 10;
    static constexpr std::string_view kMalePicture = "MyRes/Common/Common/gg.png";
    static constexpr std::string_view kFemalePicture = "MyRes/Common/Common/mm.png";

    void setUrl(std::string url) { url_ = std::move(url); }
    void setImageUrl(std::string url) { imageUrl_ = std::move(url); }
    void setUidAndSkey(int uid, std::string skey);

    /// `api().slot(Api::PlayerInfo)`.
    HttpPacket& slot(const ApiAction& action) { return packets_[action.code]; }
    /// By the code's decimal text. An unknown code gets a slot that nothing ever fills.
    HttpPacket& getHttpPacket(std::string_view code);

    /// The "data" of the last GameConf answer that succeeded.
    JsonView gameConfig() const { return gameConfig_; }
    void setGameConfig(Json::Value data) { gameConfig_ = std::move(data); }

    // The account.
    HttpPacket& doAutoRegister();
    HttpPacket& doHeartBeat();
    HttpPacket& doLogin(Text user, Text password);
    HttpPacket& doThirdpartyLogin(Text puid, Text pname, Text ptoken);
    HttpPacket& doModifyInfo(Text name, int sex, Text ps);
    HttpPacket& doRegister(Text user, Text password, int sex);
    HttpPacket& doUpdate();
    HttpPacket& doUserInfo();
    HttpPacket& doGameConf();
    HttpPacket& doCompleteInfo(Text user, Text password);

    // The lobby.
    HttpPacket& doAnnouncement();
    HttpPacket& doFeedback(Text content);
    HttpPacket& doMarquee();
    HttpPacket& doOnPlayInfo();
    HttpPacket& doRankList();
    HttpPacket& doVenueList();
    HttpPacket& doFeedbackList();

    // Rewards and tasks.
    HttpPacket& doBrokeGet();
    HttpPacket& doBrokeNum();
    HttpPacket& doLoginReward();
    HttpPacket& doPlayNReward();
    HttpPacket& doTaskInfo();
    HttpPacket& doTaskGet(Text task);
    HttpPacket& doCaiShenGet();
    HttpPacket& doPetInfo();
    HttpPacket& doPetGet();
    HttpPacket& doLuckybagGet(Text bseq);
    HttpPacket& doLuckybagInfo();
    HttpPacket& doLuckybagGetList();

    // The wheel and the slot machine.
    HttpPacket& doLottery(int ratio);
    HttpPacket& doLotteryInfo();
    HttpPacket& doSlotStart(int bet);
    HttpPacket& doSlotChange(int index);
    HttpPacket& doSlatEnd();
    HttpPacket& doLotteryTimes();
    HttpPacket& doLotteryTimesGet();

    // Other players.
    HttpPacket& doPlayerListGet();
    HttpPacket& doPlayerFollow(int fuid);
    HttpPacket& doPlayerUnFollow(int fuid);
    HttpPacket& doPlayerInfo(int fuid);
    HttpPacket& doPlayerInfo2(Text fuid);
    HttpPacket& doFriendRequest(Text fuid, int giftId);
    HttpPacket& doFriendDel(int fuid);
    HttpPacket& doFriendRequestList();
    HttpPacket& doFriendCheck(int qid, int status);
    HttpPacket& doFriendList();
    HttpPacket& doFriendRequestDel(int qid);
    HttpPacket& doPlayerGift(int puid, int giftId);
    HttpPacket& doGiftList(int mid);
    HttpPacket& doPlayerMotoringSend(Text tuid, int motoringId);
    HttpPacket& doTransfer(int tuid, int tmoney);

    // Messages.
    HttpPacket& doMessageList();
    HttpPacket& doMessageReset();
    HttpPacket& doMessageSend(Text tuid, Text title, Text content, int money, int huanpai, int jinbi,
                              int fanbei4, int fanbei8, int tiren, int motoringId);
    HttpPacket& doMessageGetGift(int mid, int index);

    // The shops.
    HttpPacket& doAwardList();
    HttpPacket& doExchangeAward(int awardId, Text mobile);
    HttpPacket& doExchangeMoney(int goodsId);
    HttpPacket& doGoodsList();
    HttpPacket& doPayRecord();
    HttpPacket& doAwardLog();
    HttpPacket& doExchangeProp(int propId);
    HttpPacket& doCarShopGet();
    HttpPacket& doMotoringBuy(int mid);
    HttpPacket& doMotoringChoose(int mid);
    HttpPacket& doExchangeRecord();

    // The safe box and the market.
    HttpPacket& doSafeBoxCreate(int smoney);
    HttpPacket& doSafeBoxList();
    HttpPacket& doSafeBoxUpgrade(int sid, Text passwd);
    HttpPacket& doSafeBoxInfo(Text seq);
    HttpPacket& doSafeBoxGet(Text seq, Text passwd);
    HttpPacket& doBourseSell(int smoney, int srmb);
    HttpPacket& doBourseList();
    HttpPacket& doBourseBuy(int sid);
    HttpPacket& doBourseRecycle(int sid);
    HttpPacket& doBourseMyList();

    // Avatars. A picture that the host already has is available at once.

    /// The player's picture on the device, else the default one.
    static std::string getImagePath(int uid, int sex);

    /// Downloads into a numbered slot: a seat's position, or 0 for the own avatar at login.
    void doGetImageByUri(int slot, int uid, Text uri);
    void doGetImageByUrl(int slot, int uid, Text url);
    /// A number out of range gives a download that got no response.
    const HttpImagePacket& imagePacket(int slot) const;

    void doGetWanrenImageByUri(int uid, Text uri);
    const HttpImagePacket& bankerImagePacket() const { return bankerImagePacket_; }

    /// Downloads into the player's own entry: 0, or 1 when an earlier download got no response, which is
    /// never tried again.
    int doGetImageByUri(int uid, Text uri);
    /// A copy of that entry, if there is one.
    std::optional<HttpImagePacket> getImages(int uid) const;
    bool isFindImages(int uid) const { return images_.contains(uid); }
    void deleteFromImages(int uid) { images_.erase(uid); }

    /// Uploads the player's photo: 0, or -1 when the file cannot be read.
    int doPostImage(Text file);
    UploadStatus uploadStatus() const { return uploadStatus_; }

private:
    using Params = std::map<std::string, Json::Value>;
    /// Finds a download's packet again, since it may be gone by the time the picture arrives.
    using FindImagePacket = std::function<HttpImagePacket*()>;

    static Params withDevice(Params params);
    HttpPacket& call(const ApiAction& action, const Params& params = {});
    /// Makes the slot's latest request one sent now, for the account that the action's identity names.
    static void begin(HttpPacket& packet, const ApiAction& action);
    /// Tells the clock that the answer to `request` has arrived, when its transfer ended, and returns its
    /// moments: whether or not its slot takes it.
    static WalletClock::Answer arrive(const WalletClock::Answer& request, const HttpResponse& response);
    std::string urlOf(const ApiAction& action, Text paramText) const;
    void httpCallback(int code, const WalletClock::Answer& request, const HttpResponse& response);
    void download(const FindImagePacket& findPacket, int uid, Text url);

    std::string url_, imageUrl_;
    std::string uidText_, skey_;
    std::map<int, HttpPacket> packets_;
    Json::Value gameConfig_;

    std::array<HttpImagePacket, kImageSlots> imagePackets_;
    HttpImagePacket bankerImagePacket_;
    std::map<int, HttpImagePacket> images_;
    UploadStatus uploadStatus_ = UploadStatus::Pending;
    HttpPacket upload_;  ///< the latest upload's request; its status is uploadStatus_
};

inline HttpAgent& api() {
    return HttpAgent::getInstance();
}

/// Server addresses, prices, limits and switches. The view lasts until the next login.
inline JsonView gameConfig() {
    return api().gameConfig();
}

}  // namespace cardhall
