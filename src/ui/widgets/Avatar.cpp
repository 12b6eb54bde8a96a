/*
 * Shows a player's picture and follows a touch on it: a press lights the highlight, and a release
 * still on the picture requests the player's record, whose answer opens the card or shows an error
 * toast.
 */
#include "ui/widgets/Avatar.h"

#include "core/Routes.h"
#include "net/ScreenUtils.h"
#include "ui/effects/GameToast.h"

namespace cardhall {
namespace {

enum Tag { kHighlight = 118, kPicture = 119, kBox = 1119 };

void showCard(const Reply& reply) {
    if (!reply.ok()) return GameToast::showGameToast("玩家信息获取错误");
    routes().showPlayerCard();
}

}  // namespace

void openPlayerCard(Node& owner, int uid, RequestStyle style) {
    request(owner, api().doPlayerInfo(uid), showCard, style);
}

Avatar::Avatar(int uid, int sex, std::string_view mask, std::string_view box, Size size)
    : Node(size),
      uid_(uid),
      highlight_(
          add<Sprite>({.at = center(), .tag = kHighlight, .z = 1, .visible = false}, "avatar-box-96.png")) {
    setAnchor(kCenter);
    Utils::showAvatar(uid, sex, *this, kPicture, kBox, center(), size.width, mask, box);
    // The 10 taken off makes the highlight slightly larger than the avatar: one 110 wide over an
    // avatar of 50 is scaled by 0.5 and drawn 55 wide.
    highlight_.setScale(size.width / (highlight_.width() - 10), size.height / (highlight_.height() - 10));
    // Without this an avatar with uid 0 takes no touches at all.
    if (uid != 0) listenForTouches(kMenuPriority, Swallow::Yes);
}

bool Avatar::isTouchAvatar(const Touch& touch) const {
    return child(kPicture)->hits(touch.location);
}

bool Avatar::onTouchBegan(const Touch& touch) {
    // What counts is the picture child, not the node's whole size; a touch beside it is declined
    // by returning false.
    highlight_.setVisible(isTouchAvatar(touch));
    return highlight_.isVisible();
}

void Avatar::onTouchEnded(const Touch& touch) {
    highlight_.setVisible(false);
    if (isTouchAvatar(touch)) openPlayerCard(*this, uid_);
}

}  // namespace cardhall
