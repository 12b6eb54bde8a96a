/*
 * Moves the whole layer of pages with the finger and, on release, slides it to the nearest
 * permitted page. A touch passes through began, moved and ended, which share `followedX_`;
 * `slideToPage()` then reports a changed page to the selector.
 */
#include "lobby/paged/VenuePager.h"

#include <algorithm>

#include "core/Sound.h"

namespace cardhall {
namespace {

/// How far a swipe must go to turn a page, and how far the first and the last page give way.
constexpr int kSwipe = 100;

}  // namespace

VenuePager::VenuePager() {
    listenForTouches(0, Swallow::No);
}

void VenuePager::setMaxMinY(float maxY, float minY) {
    maxY_ = maxY;
    minY_ = minY;
}

Node& VenuePager::addPage() {
    const int number = pageCount_++;
    return add<Layer>({.at = {number * kPageSize.width, 0}, .tag = number}, kPageSize);
}

void VenuePager::goToPage(int page) {
    page_ = page;
    setPosition(positionOf(page));
}

bool VenuePager::onTouchBegan(const Touch& touch) {
    followedX_ = touch.location.x;
    return touch.location.y >= minY_ && touch.location.y <= maxY_;
}

void VenuePager::onTouchMoved(const Touch& touch) {
    const float pulled = followedX_ - touch.start.x;
    // `followedX_` stays put on this return, so an outer page pulled too far rests there until the
    // finger lifts.
    if ((page_ == 0 && pulled > kSwipe) || (page_ == pageCount_ - 1 && pulled < -kSwipe)) return;
    setPosition(position() + Point(touch.location.x - followedX_, 0));
    followedX_ = touch.location.x;
}

void VenuePager::onTouchEnded(const Touch& touch) {
    const Point moved = touch.location - touch.start;
    // Less than 5 units of movement counts as a tap and slides back to the current page.
    const bool isTap = moved.x * moved.x + moved.y * moved.y < 25;
    const int offset = isTap ? 0 : static_cast<int>(position().x - positionOf(page_).x);
    // Page 1 rests at -800; released at -930 its offset is -130, which leads to page 2.
    slideToPage(std::clamp(page_ + (offset < -kSwipe) - (offset > kSwipe), 0, std::max(0, pageCount_ - 1)));
}

void VenuePager::slideToPage(int page) {
    stopActions();
    run(act::moveTo(0.5f, positionOf(page)));
    if (std::exchange(page_, page) == page) return;
    Sound::playGameEffect(Effect::Flip);
    selector_(page);
}

}  // namespace cardhall
