/// A window on longer content, moved by dragging, with inertia and a bounce at the ends, or by the wheel.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The axis of a list, and the edge at which its content starts.
enum class Flow { TopDown, BottomUp, LeftToRight };

/// It does not swallow touches. Buttons in the content lose a touch once that has become a drag.
class ScrollView : public ScissorLayer {
public:
    explicit ScrollView(Size size, Flow flow = Flow::TopDown, int touchPriority = kListPriority);

    /// The parent of all that scrolls.
    Node& content() const { return content_; }
    /// The content's extent along the axis. The distance scrolled is kept as far as it can be.
    void setContentLength(float length);

    /// How far the view is from the start of the content; outside 0 to maxScroll() only in a bounce.
    float scrolled() const { return scrolled_; }
    float maxScroll() const;
    /// These jump, and stay inside the content.
    void scrollTo(float distance);
    void scrollToEnd() { scrollTo(maxScroll()); }

    /// Where the content's bottom-left corner lies in the view.
    Point contentOffset() const { return content_.position(); }
    void setContentOffset(Point offset);

    void setTouchPriority(int priority) { listenForTouches(priority, Swallow::No); }

protected:
    virtual void onScrolled() {}
    /// A touch that neither dragged nor caught the moving content; the point is in the content's space.
    virtual void onTapped(Point) {}

    Flow flow() const { return flow_; }
    /// The extent of a size along the axis.
    float lengthOf(Size size) const { return flow_ == Flow::LeftToRight ? size.width : size.height; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point world, float notches) override;

private:
    /// The scrolling that moves the content by `shift`.
    float distanceOf(Point shift) const;
    Point startOffset() const;
    float overshoot() const;
    void moveTo(float distance);
    void trackSpeed(float seconds);
    void release();
    void coast(float seconds);

    Node& content_;
    Flow flow_;
    float scrolled_ = 0;
    float speed_ = 0;         ///< units a second
    float lastScrolled_ = 0;  ///< at the previous frame of a drag
    bool isHeld_ = false;
    bool isTap_ = false;
};

}  // namespace engine
