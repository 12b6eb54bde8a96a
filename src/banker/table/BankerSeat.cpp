/*
 * Shows who holds the bank: avatar, name, gold and a number of rounds, with the car that drives in
 * for a banker. updateBankerInfo() redraws it all but the rounds and may start a picture download,
 * which awaitAvatar() polls until it is over. A uid of 0 stands for the system as banker, which
 * has no picture to fetch and no player card to open. Touches on a player's avatar light it up and
 * open that card.
 */
#include "banker/table/BankerSeat.h"

#include "core/Catalog.h"
#include "core/Host.h"
#include "net/HttpAgent.h"
#include "net/ScreenUtils.h"
#include "ui/Ui.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/FitLabel.h"
#include "ui/widgets/HintNum.h"

namespace cardhall {
namespace {

enum Tag { kName = 110, kGold = 111, kHighlight = 118, kAvatar = 119, kRounds = 120, kAvatarBox = 1119 };

constexpr Point kAvatarOffset{-65, 0};
constexpr Point kGoldOffset{60, -22};
/// Between the gold at its longest and the right edge of the seat's picture, where the gold's plate ends.
constexpr float kGoldMargin = 18;
constexpr Color kInk{255, 255, 5};
constexpr float kDriveSeconds = 3, kExhaustGap = 152;

}  // namespace

BankerSeat::BankerSeat(const BankerGame& game)
    : banker_(game.state().currentBanker),
      center_(VisibleRect::relative(game.seatX, kSeatRowY)),
      picture_(add<Sprite>({.at = center_, .z = -1}, "wanren-banker-bg.png")),
      highlight_(add<Sprite>({.at = center_ + kAvatarOffset, .tag = kHighlight, .z = 1, .visible = false},
                             "wanren-select.png")),
      name_(
          add<Label>({.at = center_ + Point(20, 30), .anchor = kLeft, .tag = kName}, "萌萌哒系统", 24, kInk)),
      gold_(add<FitLabel>({.at = center_ + kGoldOffset, .anchor = kLeft, .tag = kGold}, "888888888", 24,
                          picture_.box().right() - kGoldMargin - (center_.x + kGoldOffset.x), kInk)),
      rounds_(add<HintNum>({.at = center_ + Point(200, 60), .tag = kRounds, .z = 1}, Size(54, 32),
                           "MyRes/Wanren/bet_hint01.png", 22)) {
    // A frame of its own over the avatar's, which is drawn anew with each banker.
    add<Sprite>({.at = center_ + kAvatarOffset, .z = 1}, "avatar-box-96.png");
    // Scales the highlight so that its picture, less 5, measures 102 each way, slightly more than
    // the avatar's 96.
    highlight_.setScale(102 / (highlight_.width() - 5), 102 / (highlight_.height() - 5));
    // Draws an avatar before touches are listened for, because the touch handlers look it up by
    // tag and use it unchecked.
    showAvatar(0, 0);
    listenForTouches(kMenuPriority, Swallow::Yes);
}

void BankerSeat::showAvatar(int uid, int sex) {
    Utils::showAvatar2(uid, sex, *this, kAvatar, kAvatarBox, center_ + kAvatarOffset, 96,
                       "avatar-mask-96.png", "avatar-box-96.png");
}

void BankerSeat::updateBankerInfo() {
    showAvatar(banker_.uid, banker_.sex);
    name_.setText(banker_.name);
    updateBankerMoney();

    // Stops waiting for the previous banker's picture, also when the system takes over and nothing
    // is fetched.
    unschedule(&BankerSeat::awaitAvatar);
    if (banker_.uid == 0) return;
    const bool isDefaultPicture = HttpAgent::getImagePath(banker_.uid, banker_.sex).starts_with("MyRes/");
    // A banker who already has a picture of his own is fetched again only on wifi; one with a
    // default picture is fetched on any connection.
    if (!isDefaultPicture && !model().wifiActive) return;
    api().doGetImageByUri(banker_.uid, host().getAvatarShortPath(banker_.uid));
    schedule(&BankerSeat::awaitAvatar);
}

void BankerSeat::awaitAvatar() {
    const auto download = api().getImages(banker_.uid);
    // Any other state ends the wait, a missing download included, and the avatar is drawn again
    // with whatever picture there is by then.
    if (download && download->status == ImageStatus::Pending) return;
    unschedule(&BankerSeat::awaitAvatar);
    showAvatar(banker_.uid, banker_.sex);
}

void BankerSeat::updateBankerMoney() {
    gold_.setText(banker_.uid == 0 ? std::to_string(banker_.money) : Utils::toNum(banker_.money));
}

void BankerSeat::updateBankerHintNum(int rounds) {
    rounds_.setNum(rounds);
}

// Drives the banker's car from the right edge to the seat, or does nothing if the car has no
// effect. The positions are in the seat's coordinates, so the road needs the same origin.
void BankerSeat::carAction(Node& road) const {
    const auto effect = carEffect(banker_.cur_motoring);
    if (!effect) return;
    Sound::playGameEffect(*effect);
    const auto drive = [&](std::string_view picture, float behind) -> Sprite& {
        auto& sprite =
            road.add<Sprite>({.at = {width() + behind, center_.y}, .anchor = kLeft, .z = 5}, picture);
        sprite.setFlip(true);
        // The exhaust starts 152 behind the car and ends 152 behind it. Both cover the same
        // distance in the same 3 s, so the gap never changes.
        sprite.run(act::moveTo(kDriveSeconds, center_ + Point(behind - 60, 0)), act::remove());
        return sprite;
    };
    drive(carPicture(banker_.cur_motoring), 0);
    // Has no picture of its own, only the looping frames, which go when the drive removes the
    // sprite.
    drive({}, kExhaustGap)
        .run(act::forever(Utils::makeAnimateCache("common-car-an0%d.png", {1, 2, 3, 4}, 0.2f)));
}

bool BankerSeat::isOnPlayerBanker(const Touch& touch) const {
    return banker_.uid != 0 && child(kAvatar)->hits(touch.location);
}

bool BankerSeat::onTouchBegan(const Touch& touch) {
    highlight_.setVisible(isOnPlayerBanker(touch));
    // The touch is claimed only when it begins on a player's avatar.
    return highlight_.isVisible();
}

void BankerSeat::onTouchMoved(const Touch& touch) {
    // Leaving the avatar keeps the highlight; coming back over it shows it again.
    if (child(kAvatar)->hits(touch.location)) highlight_.setVisible(true);
}

void BankerSeat::onTouchEnded(const Touch& touch) {
    highlight_.setVisible(false);
    // Checked again, as the finger may have left the avatar or the system may have taken the bank
    // meanwhile.
    if (isOnPlayerBanker(touch)) openPlayerCard(*this, banker_.uid);
}

}  // namespace cardhall
