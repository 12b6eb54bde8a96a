#include "room/layers/RoomCompare.h"

#include "room/SeatLayout.h"
#include "ui/widgets/KXButton.h"

namespace cardhall {
namespace {

/// The position is added to each.
constexpr int kBombTag = 10, kArrowTag = 20;

}  // namespace

RoomCompare::RoomCompare(Selector chosen) : chosen_(std::move(chosen)) {
    add<ColorLayer>({}, kBlack, 50);
    listenForTouches(kMenuPriority, Swallow::Yes);
}

void RoomCompare::showCompare(int position) {
    const Point seat = seatAnchor(position);
    addButton(*this, {.at = seat, .tag = kBombTag + position}, "room-vs-bomb",
              {this, &RoomCompare::compareCallback});
    add<Sprite>({.at = seat + Point(0, 55), .tag = kArrowTag + position}, "room-vs-arrow.png")
        .run(act::forever(act::sequence(act::delay(0.1f), act::moveBy(0.5f, {0, 20}), act::delay(0.1f),
                                        act::moveBy(0.5f, {0, -20}))));
}

void RoomCompare::compareCallback(int tag) {
    chosen_(tag - kBombTag);
    remove();
}

}  // namespace cardhall
