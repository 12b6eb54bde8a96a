/// Where the five seats are. The server numbers seats; the screen has positions, which run anticlockwise
/// from the own seat at the bottom.
#pragma once

#include "core/VisibleRect.h"

namespace cardhall {

inline constexpr int kOwnPosition = 0;

/// The colour of the figures on the table.
inline constexpr Color kTableYellow{255, 255, 10};

constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

constexpr int positionOf(int seat, int ownSeat) {
    return (seat - ownSeat + kSeatCount) % kSeatCount;
}

constexpr int seatAt(int position, int ownSeat) {
    return (position + ownSeat) % kSeatCount;
}

constexpr bool isOnRight(int position) {
    return position == 1 || position == 2;
}

constexpr bool isOnLeft(int position) {
    return position == 3 || position == 4;
}

/// The middle of the avatar.
inline Point seatAnchor(int position) {
    constexpr Point kAnchors[kSeatCount] = {{640, 175}, {1155, 285}, {1155, 520}, {125, 520}, {125, 285}};
    return VisibleRect::relative(kAnchors[position].x, kAnchors[position].y);
}

/// The cloth in front of an opponent; of the own seat, its avatar.
inline Point innerAnchor(int position) {
    const float inwards = isOnRight(position) ? -145 : isOnLeft(position) ? 145 : 0;
    return seatAnchor(position) + Point(VisibleRect::relativeX(inwards), 0);
}

/// The middle one of the seat's three cards.
inline Point handAnchor(int position) {
    return innerAnchor(position) + Point(0, position == kOwnPosition ? 120 : 0);
}

}  // namespace cardhall
