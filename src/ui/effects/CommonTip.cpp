/*
 * Plays short effects as child nodes, most of which carry their own timed actions and remove
 * themselves. The hint plate is found by tag and stays until it is hidden or replaced. A shower
 * works differently: startShower resets the shared counters and starts two timers, dropCoin and
 * flashStar advance those counters, and cleanCoins ends it by a range of tags. The coins and
 * flashes have no removal of their own, so they rest where they are until that cleaning.
 */
#include "ui/effects/CommonTip.h"

#include "core/Sound.h"
#include "core/Utils.h"

namespace cardhall {
namespace {

enum Tag { kHintPlate = 100, kHintText = 101, kPurse = 1000, kFirstFlash = 1051, kAfterShower = 10061 };

constexpr int kCoinsAtOnce = 20, kCoins = 41, kFlashes = 6;

// The fade stops at an opacity of 100 out of 255, and the node then disappears at once.
Action vanishAfter(float seconds, float fading) {
    return act::sequence(act::delay(seconds), act::fadeTo(fading, 100), act::remove());
}

// The two runs go side by side: the caption has grown by 2 s, fades from 2.5 s and is gone at 3 s,
// together with the light from addLight.
void swell(Node& caption) {
    caption.run(act::scaleTo(1.5f, 2), act::delay(1), act::scaleTo(0.5f, 1));
    caption.run(vanishAfter(2.5f, 0.5f));
}

/// Shrinks and dims, then grows and brightens, for ever.
Action twinkle(float seconds, float largest, int dimmest) {
    return act::forever(act::sequence(act::spawn(act::scaleTo(seconds, 0.5f), act::fadeTo(seconds, dimmest)),
                                      act::spawn(act::scaleTo(seconds, largest), act::fadeTo(seconds, 255))));
}

Action spinningCoin() {
    std::vector<Frame> frames;
    for (int i = 1; i <= 9; ++i) {
        frames.push_back(
            pictures().find(fmt::format("MyRes/Common/Coin/coin-coin{}.png", i)).part({0, 0, 38, 41}));
    }
    return act::forever(act::animate(std::move(frames), 0.2f));
}

float scattered(float middle, int reach) {
    return middle + Utils::random(-reach, reach);
}

}  // namespace

CommonTip::CommonTip() {
    pictures().loadSheet("MyRes/Slot/slot.plist");
    setAnchor(kCenter);
    setPosition(center());
}

void CommonTip::showHint(std::string text) {
    replace<Sprite>({.at = center(), .tag = kHintPlate, .scale = 1.4f}, "common-tip-bg.png");
    replace<Label>({.at = center(), .tag = kHintText}, std::move(text), 20, kYellow);
}

void CommonTip::hideHint() {
    removeChild(kHintPlate);
    removeChild(kHintText);
}

CharMapLabel& CommonTip::addNumber(std::string text, Point position, int z) {
    return add<CharMapLabel>({.at = position, .z = z}, std::move(text), "MyRes/Slot/number01.png",
                             Size(30, 40), '+');
}

// The light is added before the number, so at equal z it is drawn behind it.
void CommonTip::lightAmount(int amount, float lowering, int z) {
    const Point position = center() - Point(0, lowering);
    addLight(position - Point(0, 52));
    swell(addNumber(fmt::format("+{}", amount), position, z));
}

void CommonTip::showHintLight(std::string text) {
    addLight(center());
    swell(add<Label>({.at = center()}, std::move(text), 28, kBrown));
}

void CommonTip::addLight(Point position) {
    auto& light = add<Sprite>({.at = position}, "MyRes/Slot/win-light.png");
    light.run(act::forever(act::rotateBy(10, 360)));
    light.run(vanishAfter(2.5f, 0.5f));
}

// The sign comes from `gain`, so the amount must not be negative: a loss of 500 is passed as false
// and 500, while -500 would print two minus signs.
void CommonTip::showMoneyHint(Point from, bool gain, int amount) {
    auto& number = addNumber(fmt::format("{}{}", gain ? '+' : '-', amount), from, 0);
    number.run(act::moveBy(1, {0, 100}));
    number.run(vanishAfter(0.7f, 0.3f));
}

// Each star lives 10 s and one more comes every second, so once the first eight are gone about ten
// are adrift.
void CommonTip::startStar() {
    for (int i = 0; i < 8; ++i) addStar();
    schedule(&CommonTip::addStar, 1);
}

void CommonTip::addStar() {
    const auto anywhere = [this] {
        return Point{Utils::random(0, static_cast<int>(width())),
                     Utils::random(0, static_cast<int>(height()))};
    };
    const std::string picture = fmt::format("star{}.png", Utils::random(1, 5));
    auto& star = add<Sprite>({.at = anywhere(), .z = 1}, picture);
    // Only this run ends. The turning and twinkling go on for ever and stop when it removes the
    // star.
    star.run(act::moveTo(10, anywhere()), act::remove());
    star.run(act::forever(act::rotateBy(5.5f, 360)));
    star.run(twinkle(2, 1.2f, 100));
}

// The shower is copied into a member because the timers read it long after this call. The counters
// must be zero before the first dropCoin, since they number the tags and end the timers. Of the 41
// coins 20 fall at once, and the other 21 follow at 0.08 s each, in about 1.7 s.
void CommonTip::startShower(float seconds, const Shower& shower) {
    shower_ = shower;
    coins_ = flashes_ = 0;
    add<Sprite>({.at = {center().x, shower.purseY}, .tag = kPurse, .z = shower.purseZ}, "coin-purse1.png");
    for (int i = 0; i < kCoinsAtOnce; ++i) dropCoin();
    schedule(&CommonTip::dropCoin, 0.08f);
    schedule(&CommonTip::flashStar, 0.5f);
    after(seconds, [this] { cleanCoins(); });
    Sound::playGameEffect(Effect::CoinShower);
}

// The coins take the tags 1001 to 1041, below the first flash at 1051. The sprite is added without
// a picture and gets its frames from the spinning action.
void CommonTip::dropCoin() {
    auto& coin =
        add<Sprite>({.at = {scattered(center().x, 150), height()}, .tag = kPurse + ++coins_, .z = 1});
    coin.run(spinningCoin());
    coin.run(act::moveTo(0.7f, {scattered(center().x, 70), shower_.lowestLanding + Utils::random(0, 30)}));
    if (coins_ >= kCoins) unschedule(&CommonTip::dropCoin);
}

// With three stars in the row, the first three stand 60 and 30 left of the middle and on it, and
// the other three are scattered. With none, all six are scattered.
void CommonTip::flashStar() {
    const Point position = flashes_ < shower_.starsInRow
                               ? Point(center().x - 60 + 30 * flashes_, 135)
                               : Point(scattered(center().x, 60), Utils::random(120, 140));
    add<Sprite>({.at = position, .tag = kFirstFlash + flashes_++, .z = 2}, "star2.png").run(twinkle(1, 2, 0));
    if (flashes_ >= kFlashes) unschedule(&CommonTip::flashStar);
}

// The timers stop first, or a shower cut short would go on dropping coins after the sweep. The
// range from 1000 up to 10060 takes in purse, coins and flashes; the hint, at 100 and 101, stays.
void CommonTip::cleanCoins() {
    unschedule(&CommonTip::dropCoin);
    unschedule(&CommonTip::flashStar);
    for (Node* node : children()) {
        if (node->tag() >= kPurse && node->tag() < kAfterShower) node->remove();
    }
}

}  // namespace cardhall
