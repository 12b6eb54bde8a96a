/*
 * Reduces scrolling on either axis to one number, the distance from the content's start, which
 * moveTo() turns into a position. A touch stops any coasting and starts trackSpeed(), which
 * measures the drag each frame. Letting go swaps it for coast(), which slows the content, pulls it
 * back from beyond an end and unschedules itself at rest.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kWheelStep = 80;
/// The share of the finger's movement that pulls the content beyond an end.
constexpr float kResistance = 0.4f;
// Rates of exponential decay, for each second.
constexpr float kFriction = 3;
constexpr float kBraking = 30;
constexpr float kSpring = 14;
// Units a second.
constexpr float kRestSpeed = 20;
constexpr float kFlightSpeed = 200;  ///< a touch on content faster than this only stops it
constexpr float kTopSpeed = 4000;

constexpr float kRestDistance = 0.5f;
/// How much the last frame of a drag counts towards its speed.
constexpr float kLatestFrameWeight = 0.7f;

}  // namespace

ScrollView::ScrollView(Size size, Flow flow, int touchPriority)
    : ScissorLayer(size), content_(add<Node>({}, size)), flow_(flow) {
    setTouchPriority(touchPriority);
}

void ScrollView::setContentLength(float length) {
    content_.setSize(flow_ == Flow::LeftToRight ? Size(length, height()) : Size(width(), length));
    // Needed even if the distance stays the same, since a top-down list's start offset depends on
    // the content's length.
    moveTo(std::clamp(scrolled_, 0.0f, maxScroll()));
}

float ScrollView::maxScroll() const {
    return std::max(0.0f, lengthOf(content_.size()) - lengthOf(size()));
}

void ScrollView::scrollTo(float distance) {
    speed_ = 0;
    // Keeps a jump made during a drag from being measured as finger speed by trackSpeed().
    lastScrolled_ = std::clamp(distance, 0.0f, maxScroll());
    moveTo(lastScrolled_);
}

void ScrollView::setContentOffset(Point offset) {
    scrollTo(distanceOf(offset - startOffset()));
}

float ScrollView::distanceOf(Point shift) const {
    if (flow_ == Flow::LeftToRight) return -shift.x;
    return flow_ == Flow::TopDown ? shift.y : -shift.y;
}

Point ScrollView::startOffset() const {
    // Top-down content hangs from the view's top edge: a height of 300 with 1000 of content starts
    // at -700 and reaches 0 when scrolled by 700.
    return {0, flow_ == Flow::TopDown ? height() - content_.height() : 0};
}

float ScrollView::overshoot() const {
    return scrolled_ - std::clamp(scrolled_, 0.0f, maxScroll());
}

void ScrollView::moveTo(float distance) {
    scrolled_ = distance;
    // Probing distanceOf() with unit steps gives the direction in which content moves as the
    // distance grows, so both conversions share one set of signs.
    const Point forward{distanceOf({1, 0}), distanceOf({0, 1})};
    content_.setPosition(startOffset() + forward * distance);
    onScrolled();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!hits(touch.location)) return false;
    isHeld_ = true;
    isTap_ = std::abs(speed_) < kFlightSpeed;
    speed_ = 0;
    lastScrolled_ = scrolled_;
    unschedule(&ScrollView::coast);
    schedule(&ScrollView::trackSpeed);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!touch.isNearStart()) {
        isTap_ = false;
        input().cancelTouchInside(content_);
    }
    const float distance = distanceOf(toLocal(touch.location) - toLocal(touch.previous));
    // Beyond an end, 10 units of finger movement pull the content by only 4.
    moveTo(scrolled_ + distance * (overshoot() == 0 ? 1 : kResistance));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // A tap may include a slight wobble, which must not send the content coasting.
    if (isTap_) speed_ = 0;
    release();
    if (isTap_ && hits(touch.location)) onTapped(content_.toLocal(touch.location));
}

void ScrollView::onTouchCancelled(const Touch&) {
    speed_ = 0;
    release();
}

bool ScrollView::onWheel(Point world, float notches) {
    if (!hits(world)) return false;
    if (!isHeld_) scrollTo(scrolled_ + kWheelStep * (flow_ == Flow::BottomUp ? notches : -notches));
    return true;
}

void ScrollView::trackSpeed(float seconds) {
    if (seconds <= 0) return;
    const float latest = (scrolled_ - lastScrolled_) / seconds;
    lastScrolled_ = scrolled_;
    // Smooths uneven frames yet forgets quickly: from 1000, a finger at rest leaves 300 after one
    // frame and 90 after two, so pausing before letting go prevents a fling.
    speed_ = std::clamp(std::lerp(speed_, latest, kLatestFrameWeight), -kTopSpeed, kTopSpeed);
}

void ScrollView::release() {
    isHeld_ = false;
    unschedule(&ScrollView::trackSpeed);
    schedule(&ScrollView::coast);
}

void ScrollView::coast(float seconds) {
    const float beyond = overshoot();
    // Exponential decay makes the slowing independent of the frame rate. A frame of 1/30 s keeps
    // about 90 percent of the speed inside the content, but 37 percent beyond an end.
    speed_ *= std::exp(-seconds * (beyond == 0 ? kFriction : kBraking));
    if (std::abs(speed_) < kRestSpeed && std::abs(beyond) < kRestDistance) {
        unschedule(&ScrollView::coast);
        // Clamps away the last fraction of overshoot, so the content rests exactly at the end.
        return scrollTo(scrolled_);
    }
    moveTo(scrolled_ + speed_ * seconds - beyond * (1 - std::exp(-seconds * kSpring)));
}

}  // namespace engine
