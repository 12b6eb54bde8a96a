/*
 * Draws one seat with its player, bet and turn timer. The parts are built once and hidden;
 * setPlayer() fills and shows them, and reset() empties the seat for the next player. The avatar
 * is drawn at once and again when its download has ended, which is polled. The timer is a ring
 * that sweeps and reports the time-out at its end, with a count of seconds beside it for the
 * vibration.
 */
#include "room/layers/RoomPlayer.h"

#include "core/Catalog.h"
#include "core/Host.h"
#include "net/ScreenUtils.h"
#include "room/SeatLayout.h"
#include "room/layers/RoomInfo.h"
#include "room/popups/RoomUser.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag {
    kButton = 5,
    kRing = 9,
    kBetPlate = 11,
    kName = 12,
    kMoney = 13,
    kBet = 14,
    kVip = 16,
    kMoneyPlate = 113,
    kAvatar = 119,
    kCar = 201,
    kAvatarFrame = 1119
};

constexpr Color kAmountColor{255, 255, 180};
constexpr int kVibrateAtSecond = 5;

// Places within the seat's own area of 200 by 200; a value outside it, such as -20, lies beside
// the seat.
struct Arrangement {
    Point bet, name, nameAnchor, money;
};

// The own name stands to the right of the avatar, starting at its place; the others are centred
// above theirs. The bets of the side seats lie towards the middle of the table.
constexpr Arrangement kOwnSeat{{238, 140}, {175, 100}, kLeft, {238, 60}};
constexpr Arrangement kRightSeat{{-20, 10}, {100, 185}, kCenter, {100, 10}};
constexpr Arrangement kLeftSeat{{220, 10}, {100, 185}, kCenter, {100, 10}};

}  // namespace

RoomPlayer::RoomPlayer(int position) : Layer({200, 200}), id_(position) {
    setAnchor(kCenter);
    addButton(*this, {.at = center(), .tag = kButton}, "room-player.png",
              {this, &RoomPlayer::playerClickCallback});
    ring_ = &add<RadialProgress>({.at = center(), .tag = kRing, .z = 1}, "room-player-timer.png",
                                 RadialProgress::Direction::Anticlockwise);

    const bool onRight = isOnRight(position);
    const Arrangement& places = onRight ? kRightSeat : isOnLeft(position) ? kLeftSeat : kOwnSeat;
    betPlate_ = &add<Sprite>({.at = places.bet, .tag = kBetPlate}, "room-bet-bg.png");
    bet_ = &add<Label>({.at = places.bet, .tag = kBet}, "", 20, kAmountColor);
    name_ = &add<Label>({.at = places.name, .anchor = places.nameAnchor, .tag = kName}, "", 24);
    add<Sprite>({.at = places.money, .tag = kMoneyPlate}, "room-money-bg.png");
    money_ = &add<Label>({.at = places.money, .tag = kMoney}, "", 24, kAmountColor);

    // Badge and car hang on the right of the avatar for seats on the right, and on its left for
    // the others, the own seat included.
    const float outerX = onRight ? 145 : 55;
    vip_ = &add<Sprite>(
        {.at = {outerX, 145}, .anchor = onRight ? kBottomLeft : kBottomRight, .tag = kVip, .z = 50});
    car_ = &add<Sprite>(
        {.at = {outerX, 55}, .anchor = onRight ? kTopLeft : kTopRight, .tag = kCar, .z = 50, .scale = 0.3f});
    car_->setFlip(!onRight);
    reset();
}

void RoomPlayer::setPlayer(const PlayerModel& player) {
    // These come first, since setAvatar() reads uid_ and sex_.
    uid_ = player.uid;
    seatid_ = player.seatid;
    sex_ = player.sex;
    name_->setText(Utils::parseName(4, player.name));
    setMoney(player.money);
    setBet(player.bet);
    setAvatar();
    setVip(player.pay_total);
    setCar(player.cur_motoring);
    setVisible(true);
}

void RoomPlayer::setMoney(int money) {
    money_->setText(Utils::toNum(money));
}

void RoomPlayer::setBet(int bet) {
    // Without a bet the plate goes too, so no empty one is left on the table.
    betPlate_->setVisible(bet != 0);
    bet_->setVisible(bet != 0);
    bet_->setText(stakeText(bet));
}

void RoomPlayer::setVip(int payTotal) {
    const int level = model().getVipLevel(payTotal);
    // Level 0 has no badge, and the empty name clears that of the player before.
    vip_->setPicture(level > 0 ? fmt::format("vip{}.png", level) : "");
}

void RoomPlayer::setCar(int carId) {
    car_->setPicture(carPicture(carId));
}

void RoomPlayer::reset() {
    // With -1 as uid a click on the seat opens nothing.
    uid_ = seatid_ = -1;
    stopTimer();
    // A download that ends later must not draw an avatar for the player who has left.
    unschedule(&RoomPlayer::updateImage);
    setVisible(false);
}

void RoomPlayer::setAvatar() {
    const std::string picture = HttpAgent::getImagePath(uid_, sex_);
    // One of the two stock pictures means that there is no picture of the player's own yet. With
    // Wi-Fi it is fetched again even if there is one.
    if (picture == HttpAgent::kMalePicture || picture == HttpAgent::kFemalePicture || model().wifiActive) {
        // The seat's position names the slot for the download, which updateImage() then watches.
        api().doGetImageByUri(id_, uid_, host().getAvatarShortPath(uid_));
        schedule(&RoomPlayer::updateImage);
    }
    drawAvatar();
}

void RoomPlayer::updateImage() {
    // A status other than Pending ends the polling, so a failed download is not waited for and the
    // picture at hand is drawn.
    if (api().imagePacket(id_).status == ImageStatus::Pending) return;
    unschedule(&RoomPlayer::updateImage);
    drawAvatar();
}

void RoomPlayer::drawAvatar() {
    Utils::showAvatar(uid_, sex_, *this, kAvatar, kAvatarFrame, center(), 122, "avatar-mask-122.png",
                      "avatar-box-122.png");
}

void RoomPlayer::startTimer(int seconds) {
    // Ends a sweep still running, whose final step would otherwise report a time-out during the
    // new turn.
    stopTimer();
    // The ring ends one second before the given time: 20 gives a sweep of 19 s, with the vibration
    // after 14 s.
    secondsLeft_ = seconds - 1;
    ring_->run(ring_->sweep(secondsLeft_, 0, 100), act::call([this] { timeoutCallback(); }));
    schedule(&RoomPlayer::timerUpdate, 1);
}

void RoomPlayer::stopTimer() {
    ring_->stopActions();
    ring_->setPercent(0);
    unschedule(&RoomPlayer::timerUpdate);
}

void RoomPlayer::timerUpdate() {
    --secondsLeft_;
    // Tested for equality, so it happens once per turn, and just for the own seat with vibration
    // switched on. A turn that starts with 5 s or less on the count passes without it.
    if (secondsLeft_ == kVibrateAtSecond && model().vibrate && model().isMyself(uid_)) host().setVibrate();
    // The count merely stops itself here; the time-out is reported by the ring.
    if (secondsLeft_ < 1) unschedule(&RoomPlayer::timerUpdate);
}

void RoomPlayer::timeoutCallback() {
    timedOut_(id_);
    stopTimer();
}

void RoomPlayer::playerClickCallback() {
    logDebug("playerClickCallback pid[{}]uid[{}]seatid[{}]", id_, uid_, seatid_);
    // An empty seat has no uid above 0, and the details wait until the table's data has arrived.
    if (uid_ > 0 && model().tableInfoReceived) RoomUser::startRoomUser(seatid_);
}

}  // namespace cardhall
