/*
 * Extends a player sheet for the table with faces to throw, a kick button and gifts to the seat.
 * Each action first tests its refusals against the model and then sends a table message naming the
 * seat. The friendship button is drawn from the friend uids known so far, and again when a list
 * still to be loaded has arrived. The sheet works inside RoomUser's tab or alone in LoneSheet.
 */
#include "room/popups/RoomUserInfo.h"

#include <algorithm>

#include "room/TableProtocol.h"
#include "room/popups/RoomUser.h"
#include "social/friends/FriendUids.h"
#include "ui/Ui.h"
#include "ui/shapes/TypedInput.h"

namespace cardhall {
namespace {

enum Tag { kKick = 20, kKickCards = 201 };

constexpr PlayerSheet::Style kSheet{
    .size = {844, 550},
    .portrait = {110, 460},
    .vipBadge = {35, 505},
    .giftsY = 280,
    .middleButton = {472, 55},
    .buttonSpacing = 230,
    .noCarForMyself = "不可以对自己发送座驾。",
};

constexpr struct {
    int id;
    const char* picture;
    const char* caption;
} kFaces[] = {
    {10, "flower.png", "送花花"}, {11, "cheers.png", "干一杯"}, {12, "kiss.png", "亲一个"},
    {13, "bomb.png", "炸死你"},   {14, "egg.png", "砸死你"},    {15, "shoe.png", "拍死你"},
};

// Its tag differs from RoomUser's 609, so each can be dismissed on its own.
class LoneSheet : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 603, .closesOnOutsideTap = true};

    explicit LoneSheet(const PlayerModel& seat) : Popup(kStyle, commonPicture("bg12.png")) {
        panel().add<RoomUserInfo>({}, seat);
    }
};

}  // namespace

void RoomUserInfo::startRoomUserInfo(int seatid) {
    Popup::open<LoneSheet>(model().seatPlayers.at(seatid));
}

bool RoomUserInfo::stopRoomUserInfo() {
    return Popup::dismiss(LoneSheet::kStyle.tag);
}

RoomUserInfo::RoomUserInfo(const PlayerModel& seat) : PlayerSheet(kSheet, seat), seat_(seat) {
    addFaces();
    addButton(*this, {.at = {65, 55}, .tag = kKick, .scale = 0.8f}, "room-tiren",
              {this, &RoomUserInfo::kick});
    add<Label>({.at = {120, 55}, .tag = kKickCards}, fmt::format("{}张", model().tiren), 20);
    updateAttentionButton();
    if (!model().followListLoaded) loadFriends();
}

void RoomUserInfo::addFaces() {
    float x = 92;
    // Six columns 132 apart run from x 92 to 752, leaving 92 on either side of the 844 wide sheet.
    // Each button is tagged with its face's id, the number that throwFace passes on.
    for (const auto& face : kFaces) {
        add<Sprite>({.at = {x, 160}, .z = -1}, "common-gift-bg.png");
        addButton(*this, {.at = {x, 180}, .tag = face.id, .scale = 0.8f}, face.picture,
                  {this, &RoomUserInfo::throwFace});
        add<Label>({.at = {x, 135}}, face.caption, 22);
        x += 132;
    }
}

void RoomUserInfo::updateAttentionButton() {
    showFriendship(std::ranges::count(model().friendUids, uid()) > 0);
}

void RoomUserInfo::loadFriends() {
    request(*this, api().doFriendList(), [this](const Reply& reply) {
        if (!reply.ok()) return;
        takeFriendUids(reply.data());
        // Set only on success, so after a failure the next sheet asks again.
        model().followListLoaded = true;
        updateAttentionButton();
    });
}

void RoomUserInfo::throwFace(int face) {
    if (seat_.seatid == model().seatid) return GameToast::showGameToast("不可以对自己发表情哟。");
    RoomUser::stopRoomUser();
    if (takeChatTurn()) table::sendInterFace(seat_.seatid, face);
}

void RoomUserInfo::kick() {
    const GameModel& me = model();
    if (me.isMyself(uid())) return GameToast::showGameToast("不可以踢自己哦");
    if (me.tiren <= 0) return GameToast::showGameToast("你没有踢人卡");
    // Equal levels may kick: level 3 is refused against level 4 but not against level 3.
    if (me.getVipLevel(me.pay_total) < me.getVipLevel(seat_.pay_total))
        return GameToast::showGameToast("不可以踢VIP等级比自己高的玩家");
    if (seat_.betting != 0) return;
    if (seat_.ready == 1) return GameToast::showGameToast("不可以踢已经准备的玩家");
    // Ready values other than 0 and 1 end here without a toast, as a bet does above.
    if (seat_.ready != 0) return;
    table::sendTiren(seat_.seatid);
    RoomUser::stopRoomUser();
}

void RoomUserInfo::giveGift() {
    if (model().isMyself(uid())) return GameToast::showGameToast("不可以对自己送礼物");
    GiftOrder order = orderOf(GiftMode::Gift);
    // Runs when a gift is given at the table; until then the player pop-up is left open.
    order.giveAtTable = {this, [this](int gift) {
                             table::sendGift(seat_.seatid, gift);
                             RoomUser::stopRoomUser();
                         }};
    PlayerGift::startPlayerGift(std::move(order));
}

}  // namespace cardhall
