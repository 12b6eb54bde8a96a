/*
 * Creates the nodes of one betting area in the constructor and afterwards shows, hides, moves or
 * relabels them. Stakes, arrow and result are separate groups, each with its own hide method. The
 * stake setters ignore 0, so a new round clears them through hideCounts. The animated result is
 * the still one with a flip added on top.
 */
#include "banker/table/BetArea.h"

#include <limits>

#include "net/ScreenUtils.h"
#include "ui/Ui.h"
#include "ui/widgets/HintNum.h"

namespace cardhall {
namespace {

constexpr float kRatioScale = 1.4f;

/// Of area 0; every game's areas follow on. The arrows, hints, badges and highlights are the game's.
enum Tag { kStake = 65, kFlag = 95, kButton = 201, kTotal = 300, kUnit = 301, kPlate = 3000 };

/// A part that a game does not have keeps no tag.
int tagOf(int first, int area) {
    // Without the test, a missing part with first = -1 would get tag 1 in area 2, a number that
    // looks like a real tag.
    return first < 0 ? -1 : first + area;
}

Look betLook(const BankerGame& game) {
    Look look = Look::withDisabled(game.betLook);
    if (game.hasDice()) look.disabled = look.normal;
    return look;
}

/// So far inside the area's lower corners.
Point lowerLeft(const BankerGame& game, Point inset) {
    return inset - game.areaSize.center();
}
Point lowerRight(const BankerGame& game, Point inset) {
    // In an area of 200 by 100, the inset (20, 0) gives (-80, -50) on the left and (80, -50) here.
    const Point mirrored = lowerLeft(game, inset);
    return {-mirrored.x, mirrored.y};
}

void showAtRest(Sprite& sprite, std::string_view picture, float scale) {
    // A flip that is still running would go on changing the scale after it is set below.
    sprite.stopActions();
    sprite.setPicture(picture);
    sprite.setScale(scale);
    sprite.setVisible(true);
}

void flip(Node& node) {
    // A flip narrows only x, so y still holds the resting scale, such as 1.4 for the ratio badge.
    const float scale = node.scale().y;
    node.run(act::scaleTo(0.3f, 0, scale), act::scaleTo(0.3f, scale));
}

}  // namespace

// Some parts are placed from others: the total from its plate, the arrow from arrowHome_, the
// ratio from the flag. The order of the members in the class therefore has to stay. Total and unit
// tags interleave, 300 and 301 for area 0, 302 and 303 for area 1. The game is kept by reference
// and must outlive the area.
BetArea::BetArea(const BankerGame& game, int area, Callback<> pressed)
    : game_(game),
      arrowHome_(0, -game.arrowDrop),
      button_(addButton(*this, {.tag = kButton + area}, betLook(game), {this, std::move(pressed)})),
      highlight_(add<Sprite>({.tag = tagOf(game.areaTags.highlight, area), .visible = false})),
      totalPlate_(add<Sprite>({.at = {0, game.totalRise}, .tag = kPlate + area}, "wanren-chip-bg.png")),
      total_(add<CharMapLabel>(
          {.at = totalPlate_.position() - Point(20, 0), .tag = kTotal + 2 * area, .visible = false}, "",
          commonPicture("number03.png"), Size(24, 40), '0')),
      totalUnit_(add<Sprite>({.tag = kUnit + 2 * area, .visible = false}, "common-w00.png")),
      ownStake_(add<HintNum>({.at = lowerRight(game, {20, 0}), .tag = kStake + area}, Size(54, 32),
                             "MyRes/Wanren/bet_hint01_1.png", 18)),
      arrow_(add<Sprite>({.at = arrowHome_, .tag = game.areaTags.arrow + area, .visible = false},
                         "wanren-arrow.png")),
      hint_(add<Label>(
          {.at = {0, lowerLeft(game, {0, 30}).y}, .tag = game.areaTags.hint + area, .visible = false},
          "点击框内下注", 18)),
      flag_(add<Sprite>({.at = lowerLeft(game, {47, 40}), .tag = kFlag + area, .visible = false})),
      ratio_(add<Sprite>({.at = flag_.position() + Point(80, -13),
                          .tag = tagOf(game.areaTags.ratio, area),
                          .visible = false})) {
    // The blinking runs from the start, even while hidden, so the other methods need only switch
    // visibility.
    if (game.hasDice())
        highlight_.run(act::forever(Utils::makeAnimateCache("yuxiaxie-bet%02d.png", {1, 2, 2, 1}, 0.4f)));
}

void BetArea::setBetEnable(bool on) {
    button_.setEnabled(on);
    // Goes out whether betting opens or closes, so call this before showing a result, not after.
    highlight_.setVisible(false);
}

void BetArea::setTotalCount(std::int64_t amount) {
    if (amount == 0) return;
    total_.setText(std::to_string(amount));
    total_.setVisible(true);
    // Depends on the width of the new text, so it follows setText. With widths of 96 and 30 the
    // unit's centre lies 58 to the right, which lets the two overlap by 5.
    totalUnit_.setPosition(total_.position() + Point((total_.width() + totalUnit_.width()) / 2 - 5, 0));
    totalUnit_.setVisible(true);
}

void BetArea::setMyCount(std::int64_t gold) {
    // HintNum takes an int, so 3,000,000,000 is shown as 2,147,483,647 instead of wrapping round.
    if (gold != 0)
        ownStake_.setNum(static_cast<int>(std::min<std::int64_t>(gold, std::numeric_limits<int>::max())));
}

// The plate behind the total stays visible.
void BetArea::hideCounts() {
    for (Node* node : std::initializer_list<Node*>{&total_, &totalUnit_, &ownStake_}) node->setVisible(false);
}

void BetArea::showArrow() {
    // Ends an earlier loop first, so that repeated calls do not leave two of them moving the
    // arrow.
    hideArrow();
    arrow_.setVisible(true);
    hint_.setVisible(true);
    arrow_.run(act::forever(act::sequence(act::delay(0.1f), act::moveTo(0.4f, arrowHome_ + Point(0, 20)),
                                          act::delay(0.1f), act::moveTo(0.4f, arrowHome_))));
}

void BetArea::hideArrow() {
    arrow_.stopActions();
    arrow_.setPosition(arrowHome_);
    arrow_.setVisible(false);
    hint_.setVisible(false);
}

void BetArea::showFlagStatic(bool won, int ratio) {
    showAtRest(flag_, won ? "wanren-win.png" : "wanren-fail.png", 1);
    highlight_.setVisible(won && game_.hasDice());
    const std::string badge = fmt::format("wanren-x{}.png", ratio);
    // A ratio of 3 looks for "wanren-x3.png". When a condition fails, ratio_ stays as it was;
    // hideFlag is what removes an earlier badge.
    if (game_.showsRatios && ratio > 0 && pictures().hasFrame(badge)) showAtRest(ratio_, badge, kRatioScale);
}

void BetArea::showFlag(bool won, int ratio) {
    showFlagStatic(won, ratio);
    flip(flag_);
    flip(ratio_);
}

void BetArea::hideFlag() {
    // Actions are not stopped here; showAtRest does that for flag and badge before their next use.
    for (Sprite* sprite : {&flag_, &ratio_, &highlight_}) sprite->setVisible(false);
}

}  // namespace cardhall
