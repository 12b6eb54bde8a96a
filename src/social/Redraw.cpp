/*
 * Runs a redraw at once when the owner is uncovered, or else hangs a node on the owner that looks
 * again every frame until it is.
 */
#include "social/Redraw.h"

#include "ui/shapes/Popup.h"

namespace cardhall {
namespace {

constexpr int kWaitTag = 99998;

bool isCovered(const Node& node) {
    const Popup* own = node.ancestor<Popup>();
    if (!own || !own->parent()) return false;
    const Popup* topmost = own;
    for (const Node* sibling : own->parent()->children()) {
        const auto* popup = dynamic_cast<const Popup*>(sibling);
        // The last match among the children counts as topmost. A pop-up that is closing covers
        // nothing, but the owner's own is counted even then.
        if (popup && (popup == own || !popup->isClosing())) topmost = popup;
    }
    return topmost != own;
}

}  // namespace

void redrawWhenUncovered(Node& owner, std::function<void()> redraw) {
    // Drops an earlier wait, so that one redraw at most is pending, the latest.
    owner.removeChild(kWaitTag);
    if (!isCovered(owner)) return redraw();
    owner.add<Node>({.tag = kWaitTag}).every(kEveryFrame, [&owner, redraw] {
        if (!isCovered(owner)) redrawWhenUncovered(owner, redraw);
    });
}

}  // namespace cardhall
