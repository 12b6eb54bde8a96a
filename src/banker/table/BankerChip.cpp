/*
 * Draws bets as chips inside the betting areas and sweeps them to the winner at the end. Piles and
 * single chips all go through addChip(), which tags and counts them. A swept chip lowers the count
 * itself as it is removed, while hideChip() drops everything at once.
 */
#include "banker/table/BankerChip.h"

#include <algorithm>

#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr float kAreaMargin = 30;
/// A smaller amount draws no chip.
constexpr std::int64_t kSmallestChip = 10;
constexpr float kSweepSeconds = 0.7f, kSweepStagger = 0.001f;

}  // namespace

std::string BankerChip::pictureOf(std::int64_t amount) {
    const bool known = std::ranges::find(kDenominations, amount) != kDenominations.end();
    return fmt::format("wanren-chip-{}.png", known ? amount : kDenominations.front());
}

// Takes the largest value that still fits: 750,000 gives 500,000, 200,000 and twice 20,000, and
// the last 10,000 draws nothing. Because large values go first, the cap cuts the small chips.
std::vector<int> BankerChip::pileOf(std::int64_t amount) {
    std::vector<int> pile;
    for (const int value : {500'000, 200'000, 100'000, 20'000}) {
        for (; amount >= value && std::ssize(pile) < kMaxPile; amount -= value) pile.push_back(value);
    }
    return pile;
}

void BankerChip::addBet(int area, std::int64_t amount) {
    // Chips still being swept are children too and take up room. With 590 on the table, a pile
    // adds at most 10.
    auto room = kMaxChips - std::ssize(children());
    for (const int value : pileOf(amount)) {
        if (room-- > 0) showBet(area, value);
    }
}

void BankerChip::showBet(int area, std::int64_t amount) {
    if (amount >= kSmallestChip) addChip(amount, randomSpot(area));
}

void BankerChip::sendBet(int area, std::int64_t amount) {
    if (amount >= kSmallestChip) addChip(amount, ownThrowOrigin()).run(act::moveTo(0.3f, randomSpot(area)));
}

void BankerChip::sendBet(int area, std::int64_t amount, float delay) {
    Sprite& chip = addChip(amount, area < 0 ? Point() : ownThrowOrigin());
    if (area < 0) return;
    chip.setOpacity(0);
    chip.run(act::delay(delay), act::spawn(act::fadeIn(0.2f), act::moveTo(0.2f, randomSpot(area))));
}

void BankerChip::sendWinBet(Winner winner) {
    // The banker's target has to match the avatar offset in BankerSeat.
    const Point target =
        winner == Winner::Player ? ownAvatar() : VisibleRect::relative(game_.seatX, kSeatRowY) - Point(65, 0);
    const std::vector<Node*> chips = children();
    float delay = 0;
    // The newest chip leaves first. With 600 chips the last sets off after 0.6 s and arrives at
    // about 1.3 s.
    for (auto chip = chips.rbegin(); chip != chips.rend(); ++chip) {
        delay += kSweepStagger;
        (*chip)->run(act::delay(delay), act::moveTo(kSweepSeconds, target),
                     act::call([this] { --chipCount_; }), act::remove());
        (*chip)->run(act::fadeTo(delay + kSweepSeconds, 200));
    }
}

void BankerChip::hideChip() {
    removeAllChildren();
    // Set directly, since only a completed sweep lowers the count.
    chipCount_ = 0;
}

Sprite& BankerChip::addChip(std::int64_t amount, Point position) {
    return add<Sprite>({.at = position, .tag = kFirstTag + chipCount_++, .scale = 0.5f}, pictureOf(amount));
}

// Keeps a chip's centre 30 inside the area's edges: an area of 300 by 200 allows 120 to each side
// and 70 up and down. Both sides of an area must therefore exceed 60.
Point BankerChip::randomSpot(int area) const {
    const Point reach = game_.areaSize.center() - Point(kAreaMargin, kAreaMargin);
    const Point low = game_.areaCenter(area) - reach, high = game_.areaCenter(area) + reach;
    return {Utils::random(static_cast<int>(low.x), static_cast<int>(high.x)),
            Utils::random(static_cast<int>(low.y), static_cast<int>(high.y))};
}

}  // namespace cardhall
