/*
 * Shows the result of a grab from the red packet fields of the model. RedGetUI adds up the
 * receivers, finds the player's own share among them and lists everybody; RedGetAni grows a panel,
 * then throws coins out from the centre and removes itself. Whoever opens either must have filled
 * the model first, since both read it while being built.
 */
#include "social/redpacket/RedGetUI.h"

#include "social/Portrait.h"
#include "ui/Ui.h"
#include "ui/shapes/TypedInput.h"

namespace cardhall {
namespace {

enum Tag { kShare = 11, kFirstCoin = 21 };

/// From the window's centre.
constexpr Point kCoinPlaces[] = {{-230, 120}, {230, 150}, {-270, -20}, {280, 10}, {-130, 220}, {110, 235}};

void fillGrab(Node& row, const ReceiveMessage& grab) {
    row.add<Sprite>({.at = {201, 35}}, "red-get-info.png");
    row.add<Label>({.at = {202, 35}}, fmt::format("{}:{}金币", grab.name, Utils::formatNum2(grab.value)), 25,
                   Color{71, 19, 22});
}

}  // namespace

void RedGetUI::startRedGetUI() {
    // Loaded before the pop-up is opened, because the base class is given its picture's name
    // before the constructor's body runs.
    pictures().loadSheet("MyRes/Red/red.plist");
    open<RedGetUI>();
}

RedGetUI::RedGetUI() : Popup(kStyle, "red-get-bg.png") {
    GameModel& me = model();
    // Summed in 64 bits so that many shares cannot overflow; a total that does not fit 32 bits is
    // shown as 0 below.
    std::int64_t taken = 0;
    for (const ReceiveMessage& grab : me.redReceiveList) {
        taken += grab.value;
        // The player's entry replaces redValue. Without one the value set earlier stays, such as
        // the 0 from openPacket.
        if (me.isMyself(grab.uid)) me.redValue = grab.value;
    }

    panel().setScale(1.2f);
    const auto [w, h] = panel().size();
    addAvatar(panel(), {129, h - 181}, me.redSenderUid, me.redSenderSex);
    panel().add<Label>({.at = {181, h - 156}, .anchor = kTopLeft}, "红包来自：", 25);
    panel().add<Label>({.at = {181, h - 181}, .anchor = kTopLeft}, me.redSenderName, 25);
    panel().add<Label>({.at = {w / 2 - 40, h - 234}, .tag = kShare},
                       fmt::format("恭喜抢到{}金币", Utils::formatNum2(me.redValue)), 28, kYellow);
    panel().add<Label>(
        {.at = {w / 2 - 40, 26}},
        fmt::format("已领取{}/{}个, 共{}/{}金币", me.redReceiveList.size(), me.redNums,
                    Utils::formatNum1(toInt32(taken).value_or(0)), Utils::formatNum2(me.redTotalValue)),
        20);
    addList(panel(), {.at = {w / 2 - 48, 44}, .anchor = kBottom},
            {.view = {388, 280}, .row = {388, 70}, .touchPriority = kMenuPriority}, me.redReceiveList,
            fillGrab);
}

void RedGetAni::startRedGetAni() {
    pictures().loadSheet("MyRes/Red/redgetani.plist");
    open<RedGetAni>();
}

RedGetAni::RedGetAni() : Popup(kStyle, "red-get-succ-bg.png") {
    panel().setScale(0);
    // The amount is copied now, so a change of the model during the animation does not alter the
    // prize shown.
    panel().run(act::fadeIn(0.2f), act::scaleTo(0.5f, 1),
                act::call([this, gold = model().redValue] { showPrize(gold); }));
    run(act::delay(4), act::remove());
}

void RedGetAni::showPrize(int gold) {
    add<Label>({.at = center() + Point(30, -130), .tag = kShare},
               fmt::format("共抢到{}金币", Utils::formatNum1(gold)), 35, Color{104, 15, 43});
    for (int i = 0; i < std::ssize(kCoinPlaces); ++i) {
        // Pictures are numbered from 1 and tags from kFirstCoin: the first coin is
        // red-get-icon01.png with tag 21, the sixth red-get-icon06.png with tag 26.
        auto& coin =
            add<Sprite>({.at = center(), .tag = kFirstCoin + i}, fmt::format("red-get-icon0{}.png", i + 1));
        coin.run(act::spawn(act::fadeIn(0.2f), act::moveBy(0.3f, kCoinPlaces[i])));
        // The delay equals the time of the flight outwards, so the second coin starts to bob on
        // arrival and ends where it landed.
        if (i == 1) coin.run(act::delay(0.3f), act::moveBy(0.5f, {20, 20}), act::moveBy(0.2f, {-20, -20}));
    }
}

}  // namespace cardhall
