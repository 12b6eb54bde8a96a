/*
 * Lays out a player's facts, gift counts and buttons once, in the constructor, and afterwards
 * changes only which friendship button shows. The friendship can change by a confirmed deletion or
 * by PlayerGift finding that the two are friends already; both end in showFriendship, which
 * switches the buttons and tells the owner through friendshipChanged.
 */
#include "profile/card/PlayerSheet.h"

#include "core/Catalog.h"
#include "profile/ProfileParts.h"
#include "profile/card/PlayerCar.h"
#include "shop/ShopParts.h"
#include "social/friends/FriendUids.h"
#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"

namespace cardhall {
namespace {

enum Tag {
    kSendCar = 21,
    kAddFriend,
    kDeleteFriend,
    kGiveGift,
    // Shared by the count labels of all gifts, so it can't tell one gift from another.
    kGiftNumber = 29,
    kAvatar = 119,
    kAvatarBox = 1119
};

constexpr float kFontSize = 26;

}  // namespace

// Apart from noCarForMyself, the style is used only while building. That view owns no text, so
// whoever fills the Style must keep the characters alive as long as the sheet; a literal does.
PlayerSheet::PlayerSheet(const Style& style, const PlayerModel& player)
    : Layer(style.size), uid_(player.uid), noCarForMyself_(style.noCarForMyself) {
    addFacts(style, player);
    addGifts(style.giftsY, player.gift);
    addButtons(style);
}

void PlayerSheet::addFacts(const Style& style, const PlayerModel& player) {
    const float y = style.portrait.y;
    showPortrait(*this, style.portrait, player.uid, player.sex, kAvatar, kAvatarBox);
    addVipBadge(*this, style.vipBadge, player.pay_total);
    addCurrentCar(*this, {.at = {725, y - 50}, .scale = 0.5f}, player.cur_motoring, kFontSize);

    // Widened before subtracting, so that the difference can't overflow an int. Whatever was not
    // won counts as lost: 100 games with 60 wins show 60/40.
    const std::int64_t lost = std::int64_t{player.total_board} - player.total_win;
    // The ID column starts at 480, and 215 + 255 = 470 keeps a long name out of it.
    shrinkToWidth(addLine(*this, {215, y + 50}, "昵称：" + player.name, kFontSize), 255);
    addLine(*this, {480, y + 50}, fmt::format("ID：{}", player.uid), kFontSize);
    addLine(*this, {215, y}, fmt::format("性别：{}", sexName(player.sex)), kFontSize);
    addLine(*this, {480, y}, fmt::format("金币：{}", player.money), kFontSize);
    addLine(*this, {215, y - 50}, fmt::format("胜负：{}/{}", player.total_win, lost), kFontSize);
    addLine(*this, {480, y - 50}, fmt::format("等级：Lv{}", GameModel::getLevel(player.exp)), kFontSize);
    shrinkToWidth(addLine(*this, {215, y - 100}, "个性签名：" + player.ps, kFontSize), 600);
    add<Label>({.at = style.portrait - Point(0, 100)}, "收到的礼物", kFontSize, Color{255, 255, 100});
}

void PlayerSheet::addGifts(float y, const GiftCounts& counts) {
    add<Sprite>({.at = {width() / 2, y}, .z = -1}, "common-gift-bg2.png");
    for (int i = 0; i < kGiftCount; ++i) {
        const Point at{92 + 124 * i, y};
        add<Sprite>({.at = at, .z = -1, .scale = 0.9f}, giftPicture(i + 1));
        add<Label>({.at = at + Point(39, -20), .anchor = kLeft, .tag = kGiftNumber},
                   std::to_string(counts[i]), kFontSize);
    }
}

void PlayerSheet::addButtons(const Style& style) {
    const Point middle = style.middleButton, step{style.buttonSpacing, 0};
    addButton(*this, {.at = middle - step, .tag = kSendCar}, "common-sendcar", {this, &PlayerSheet::sendCar});
    // Both friendship buttons take the middle place, and neither is hidden until the owner calls
    // showFriendship.
    addButton(*this, {.at = middle, .tag = kAddFriend}, "common-addfriend", {this, &PlayerSheet::addFriend});
    addButton(*this, {.at = middle, .tag = kDeleteFriend}, "common-delfriend",
              {this, &PlayerSheet::deleteFriend});
    addButton(*this, {.at = middle + step, .tag = kGiveGift}, "common-givegift",
              {this, &PlayerSheet::giveGift});
}

void PlayerSheet::showFriendship(bool isFriend) {
    child(kAddFriend)->setVisible(!isFriend);
    child(kDeleteFriend)->setVisible(isFriend);
    friendshipChanged(isFriend);
}

// giveAtTable stays empty, so PlayerGift sends the gift by request unless an overriding giveGift
// fills it in.
GiftOrder PlayerSheet::orderOf(GiftMode mode) {
    return {.uid = uid_, .giftMode = mode, .alreadyFriends = {this, [this] { showFriendship(true); }}};
}

void PlayerSheet::sendCar() {
    if (model().isMyself(uid_)) return GameToast::showGameToast(noCarForMyself_);
    PlayerCar::startPlayerCar(uid_);
}

void PlayerSheet::addFriend() {
    if (model().isMyself(uid_)) return GameToast::showGameToast("不可以对自己添加好友");
    PlayerGift::startPlayerGift(orderOf(GiftMode::Greeting));
}

void PlayerSheet::deleteFriend() {
    AlertDialog::startAlertDialog(fmt::format("你是否删除ID号为{}好友", uid_),
                                  {this, &PlayerSheet::alertCallBack});
}

void PlayerSheet::alertCallBack(int confirmed) {
    if (!confirmed) return;
    request(*this, api().doFriendDel(uid_), [this](const Reply& reply) {
        // A failed deletion leaves the buttons and the friends as they are, so the player can try
        // again.
        if (!reply.ok()) return GameToast::showGameToast("删除好友错误");
        GameToast::showGameToast("删除好友成功");
        // friendshipChanged runs inside this call, before the model has the new friends, so a
        // listener must go by its argument.
        showFriendship(false);
        takeFriendUids(reply.data());
    });
}

}  // namespace cardhall
