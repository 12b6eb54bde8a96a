/*
 * Drops a chip into the pot for a bet and later slides the whole heap to the winner, after which
 * the layer empties itself. The running count gives a chip its tag, by which the oldest is found
 * when the heap is full.
 */
#include "room/layers/RoomChip.h"

#include <algorithm>

#include "core/Utils.h"
#include "room/SeatLayout.h"

namespace cardhall {
namespace {

// Must stay in ascending order for the binary search.
constexpr int chips_arr[] = {100,  300,  500,  800,   1000,  1500,  2500,  3000,
                             4000, 5000, 8000, 10000, 30000, 50000, 80000, 100000};

constexpr int kFirstChipTag = 10;
/// By then the pot is covered many times over, so the oldest chip makes way.
constexpr int kMostChips = 500;

}  // namespace

int RoomChip::getFormatChip(int amount) {
    // Finds the first chip above the amount and steps back one: 2000 finds 2500 and gives 1500. 50
    // has nothing below 100 and gives 100.
    const auto above = std::ranges::upper_bound(chips_arr, amount);
    return above == std::begin(chips_arr) ? *above : *std::prev(above);
}

void RoomChip::sendBet(int position, int amount, float delay) {
    // The count keeps rising past the limit: at 500 tag 10 goes, at 501 tag 11.
    if (count_ >= kMostChips) removeChild(kFirstChipTag + count_ - kMostChips);
    const Point target = center() + Point(Utils::random(-200, 200), Utils::random(30, 180));
    auto& chip = add<Sprite>({.at = target, .tag = kFirstChipTag + count_++, .scale = 0.7f},
                             fmt::format("chip-{}.png", getFormatChip(amount)));
    if (position == kFromNowhere) return;
    chip.setPosition(seatAnchor(position));
    chip.setOpacity(0);
    chip.run(act::delay(delay), act::spawn(act::fadeIn(0.2f), act::moveTo(0.2f, target)));
}

void RoomChip::sendWinBet(int position) {
    std::vector<Node*> chips = children();
    std::ranges::reverse(chips);
    float delay = 0;
    for (Node* chip : chips) {
        const Point scatter{Utils::random(-30, 30), Utils::random(-30, 30)};
        // The chips start 0.01 s apart, so even the last of 500 arrives after 5.5 s, before the
        // clearing at 8 s.
        delay += 0.01f;
        chip->run(act::delay(delay), act::moveTo(0.5f, seatAnchor(position) + scatter));
    }
    run(act::delay(8), act::call([this] { removeAllChips(); }));
}

void RoomChip::removeAllChips() {
    // Cancels a clearing still pending from sendWinBet(), which would otherwise sweep away chips
    // laid since.
    stopActions();
    count_ = 0;
    removeAllChildren();
}

}  // namespace cardhall
