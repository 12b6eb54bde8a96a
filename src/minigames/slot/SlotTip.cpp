/*
 * Builds the two announcements of a win from a turning light and a picture or number that swells
 * and shrinks; each of these nodes removes itself when its time is up.
 */
#include "minigames/slot/SlotTip.h"

namespace cardhall {
namespace {

// In the order of the hand numbers, since `type` is the index.
constexpr const char* kHandPictures[kSlotHandCount] = {
    "slot-tip-wangpai.png", "slot-tip-baozi.png",  "slot-tip-shunjin.png",
    "slot-tip-dilong.png",  "slot-tip-shunzi.png", "slot-tip-jinhua.png",
    "slot-tip-duizi.png",   "slot-tip-erhua.png",  "slot-tip-yihua.png",
};

// The half-second fade comes on top of the wait: 2 gives a life of 2.5 seconds.
Action leaveAfter(float seconds) {
    return act::sequence(act::delay(seconds), act::fadeTo(0.5f, 100), act::remove());
}

}  // namespace

void SlotTip::showWinType(int type) {
    if (type < 0 || type >= kSlotHandCount) return;
    const Point at = center() + Point(0, 200);
    addTurningLight(at, "slot-win-type-light.png", 20).run(leaveAfter(2));
    auto& name = add<Sprite>({.at = at}, kHandPictures[type]);
    name.run(act::scaleTo(1.5f, 2), act::scaleTo(0.5f, 1));
    name.run(leaveAfter(2));
}

void SlotTip::showWinMoney(int amount) {
    const Point at = center() - Point(0, 100);
    addTurningLight(at, "slot-win-light.png", 10).run(leaveAfter(2.5f));
    auto& number = add<CharMapLabel>({.at = at}, fmt::format("+{}", amount), "MyRes/Slot/number01.png",
                                     Size(30, 40), '+');
    // Growing, holding and shrinking take 1.5 + 1 + 0.5 = 3 seconds, as long as the wait of 2.5
    // and the fade of 0.5 below, so the number shrinks while it fades. Change the two together.
    number.run(act::scaleTo(1.5f, 2), act::delay(1), act::scaleTo(0.5f, 1));
    number.run(leaveAfter(2.5f));
}

Sprite& SlotTip::addTurningLight(Point at, std::string_view picture, float secondsPerTurn) {
    auto& light = add<Sprite>({.at = at}, picture);
    light.run(act::forever(act::rotateBy(secondsPerTurn, 360)));
    return light;
}

}  // namespace cardhall
