/*
 * Rebuilds the bowl's children for each state: shaking, or at rest with three dice. A shake ends
 * in showWin, which scatters the dice, while showLastWin lays them out at fixed spots; both go
 * through show. Every change begins with hideWin, so no state has to know which one came before.
 */
#include "banker/table/DiceBowl.h"

#include "net/ScreenUtils.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr float kShakeSeconds = 2;

/// Which die lies on the left, on the right and at the bottom.
constexpr std::array<int, 3> kArrangements[] = {{0, 2, 1}, {2, 0, 1}, {1, 2, 0}};

/// The dice follow, left, right and bottom.
enum Tag { kShaking = 2200, kBowl = 2201, kFirstDie = 2202 };

}  // namespace

void DiceBowl::startAni(const Dice& dice) {
    hideWin();
    add<Sprite>({.tag = kShaking}, "yuxiaxie-ani01.png")
        .run(act::forever(
            Utils::makeAnimateCache("yuxiaxie-ani%02d.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.05f)));
    // The timer belongs to this node, so hideWin also cancels a pending reveal. The dice are
    // captured by value because the caller's array may be gone by then.
    run(act::delay(kShakeSeconds), act::call([this, dice] { showWin(dice); }));
}

void DiceBowl::showWin(const Dice& dice) {
    using Utils::random;
    // With {0, 2, 1}, dice 4, 5, 6 lie as 4 left, 6 right and 5 at the bottom.
    const auto [left, right, bottom] = kArrangements[random(0, 2)];
    show({dice[left], dice[right], dice[bottom]},
         {Point{-random(30, 40), random(0, 5)}, Point{random(30, 40), random(0, 5)},
          Point{random(0, 5), -random(26, 32)}});
}

void DiceBowl::showLastWin(const Dice& dice) {
    show(dice, {Point{-30, 2}, Point{35, 3}, Point{5, -30}});
}

void DiceBowl::show(const Dice& dice, const std::array<Point, 3>& spots) {
    hideWin();
    add<Sprite>({.tag = kBowl}, "yuxiaxie-bow.png");
    for (std::size_t i = 0; i < dice.size(); ++i) {
        const int face = dice[i] >= 1 && dice[i] <= 6 ? dice[i] : Utils::random(1, 6);
        add<Sprite>({.at = spots[i], .tag = kFirstDie + static_cast<int>(i)},
                    fmt::format("yuxiaxie-dice{:02}.png", face));
    }
}

void DiceBowl::hideWin() {
    stopActions();
    removeAllChildren();
}

}  // namespace cardhall
