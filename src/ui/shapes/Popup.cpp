/*
 * Gives pop-ups their panel, their slide in and out, and their handling of touches. The
 * constructor builds the panel at rest, onEnter moves it out of sight and slides it back, and
 * close() reverses that and removes the layer. The `closing_` flag is shared by all of these: it
 * makes closing happen once and keeps a closing pop-up out of the search for the topmost. Touches
 * on the layer are swallowed, and a tap wholly outside the panel closes it only if the style says
 * so.
 */
#include "ui/shapes/Popup.h"

#include "engine/input/Input.h"

namespace cardhall {
namespace {

/// Ahead of every button, the pop-up's own included.
constexpr int kClosingPriority = -1000;

/// Of those under `node` that are drawn after `screen`, the last one, which is the one on top. `passed` tells
/// whether the walk, in drawing order, has passed the screen.
Popup* topmostAbove(const Node& node, const Node& screen, bool& passed) {
    Popup* topmost = nullptr;
    for (Node* child : node.children()) {
        if (child == &screen) {
            passed = true;
            continue;
        }
        auto* popup = dynamic_cast<Popup*>(child);
        // A pop-up that does not count is still searched for inner ones. Those are looked at after
        // it, so a nested pop-up wins over the one that holds it. As `passed` is shared by the
        // whole walk, a screen found deep in one branch makes later siblings on every outer level
        // count.
        if (passed && popup && !popup->isClosing() && popup->listensForTouches()) topmost = popup;
        if (Popup* inner = topmostAbove(*child, screen, passed)) topmost = inner;
    }
    return topmost;
}

}  // namespace

Popup::Popup(const PopupStyle& style, std::string_view panelPicture)
    : style_(style), panel_(add<Sprite>({.at = center(), .tag = kPanelTag}, panelPicture)) {
    setTag(style.tag);
    setZ(style.z);
    if (style.dim > 0) add<ColorLayer>({.z = -1}, kBlack, style.dim);
    listenForTouches(kMenuPriority, Swallow::Yes);
}

bool Popup::dismiss(NodeTag tag) {
    auto* popup = director().scene().child<Popup>(tag);
    // One that is already closing still yields true, though the second close() does nothing.
    if (popup) popup->close();
    return popup != nullptr;
}

bool Popup::dismissTopmost(const Node& screen) {
    bool passed = false;
    Popup* popup = topmostAbove(director().scene(), screen, passed);
    if (popup) popup->close();
    return popup != nullptr;
}

void Popup::addTitle(std::string_view picture, NodeTag tag) {
    panel_.add<Sprite>({.at = {panel_.width() / 2, panel_.height() - 36}, .tag = tag}, picture);
}

KXButton& Popup::addCloseButton(NodeTag tag, Point offset, Selector selector) {
    const Point corner{panel_.width(), panel_.height()};
    // A given selector replaces close(), so it has to close the pop-up itself if that is wanted.
    return addButton(panel_, {.at = corner + offset, .anchor = kTopRight, .tag = tag}, "common-close",
                     selector ? std::move(selector) : Selector(this, &Popup::close), {78, 74});
}

// Moves the panel just past the window's edge, reckoned from where it is now, so it also holds
// halfway through a slide. In a window 640 high, a panel whose lower edge is at 170 goes up by
// 470.
Point Popup::hiddenPosition() const {
    const Rect box = panel_.box();
    switch (style_.slide) {
    case Slide::FromTop: return panel_.position() + Point(0, height() - box.y);
    case Slide::FromBottom: return panel_.position() - Point(0, box.top());
    case Slide::FromLeft: return panel_.position() - Point(box.right(), 0);
    case Slide::FromRight: return panel_.position() + Point(width() - box.x, 0);
    case Slide::None: break;
    }
    return panel_.position();
}

void Popup::onEnter() {
    if (style_.slide == Slide::None || closing_) return;
    // The resting place is read only now, so a constructor may still move the panel.
    const Point rest = panel_.position();
    panel_.setPosition(hiddenPosition());
    panel_.run(act::moveTo(kSlideSeconds, rest));
}

void Popup::close() {
    // The flag is set before onClose(), so a close() called from there returns at once and
    // onClose() runs only once.
    if (std::exchange(closing_, true)) return;
    onClose();
    if (style_.slide == Slide::None) return remove();
    listenForTouches(kClosingPriority, Swallow::Yes);
    input().cancelTouchInside(*this);  // a button may be held down already
    stopActions();
    // A slide-in still running would pull against the slide out.
    panel_.stopActions();
    panel_.run(act::moveTo(kSlideSeconds, hiddenPosition()));
    run(act::delay(kSlideSeconds), act::remove());
}

void Popup::closeAndReport(int result) {
    close();
    report(result);
}

bool Popup::onTouchBegan(const Touch& touch) {
    // Each touch starts afresh here; onTouchMoved can only turn the flag on, so a drag that
    // crosses the panel does not count as an outside tap.
    metPanel_ = isOnPanel(touch.location);
    return true;
}

void Popup::onTouchEnded(const Touch& touch) {
    const bool outside = !metPanel_ && !isOnPanel(touch.location);
    if (style_.closesOnOutsideTap && !closing_ && outside && touch.isNearStart()) onOutsideTap();
}

}  // namespace cardhall
