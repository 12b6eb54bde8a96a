#include "room/layers/RoomCompare.h"

#include "room/SeatLayout.h"
#include "ui/widgets/KXButton.h"

namespace cardhall {
namespace {

/// The position is added to each.
constexpr int kBombTag = 10, kArrowTag = 20;

/// Above the middle of the avatar.
constexpr float kArrowHeight = 55;

}  // namespace

/// Every opponent's place has its arrow from the start; only the bombs tell which ones may be chosen.
RoomCompare::RoomCompare(Selector chosen) : chosen_(std::move(chosen)) {
    add<ColorLayer>({}, kBlack, 50);
    for (int position = 1; position < kSeatCount; ++position) {
        const Point seat = seatAnchor(position);
        addButton(*this, {.at = seat, .tag = kBombTag + position, .visible = false}, "room-vs-bomb",
                  {this, &RoomCompare::compareCallback});
        add<Sprite>({.at = seat + Point(0, kArrowHeight), .tag = kArrowTag + position}, "room-vs-arrow.png");
    }
    listenForTouches(kMenuPriority, Swallow::Yes);
}

void RoomCompare::showCompare(int position) {
    auto* bomb = child<Node>(kBombTag + position);
    if (!bomb || bomb->isVisible()) return;
    bomb->setVisible(true);
    child<Node>(kArrowTag + position)
        ->run(act::forever(act::sequence(act::delay(0.1f), act::moveBy(0.5f, {0, 20}), act::delay(0.1f),
                                         act::moveBy(0.5f, {0, -20}))));
}

void RoomCompare::compareCallback(int tag) {
    chosen_(tag - kBombTag);
    remove();
}

}  // namespace cardhall
