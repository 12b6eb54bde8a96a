/*
 * Passes touches, wheel turns and keys on to listening nodes. A touch is offered in ascending
 * order of priority, and the nodes that accept it become claimers, which alone hear of its moves
 * and its end. Wheel turns and keys go to the first listener that takes them. Lists hold weak
 * references, so a node that dies during a walk is skipped.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

bool isGone(const Weak<Node>& node) {
    return !node;
}

// The ancestor counts as inside itself; a null node is inside nothing.
bool isInside(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parent();
    return node != nullptr;
}

}  // namespace

// Every walk is over a copy, because handlers add and remove listeners.

void Input::touchDown(Point world) {
    // One touch is followed at a time, so claimers of an unfinished one are told it is cancelled.
    cancelTouch();
    if (!director().takesInput() || textInput().takeTouch(world)) return;
    touch_ = {world, world, world};
    for (const Weak<Node>& listener : Nodes(touchListeners_)) {
        Node* node = listener.get();
        if (!node || !node->touchPriority_ || !node->onTouchBegan(touch_)) continue;
        claimers_.push_back(listener);
        if (node->swallow_ == Swallow::Yes) break;
    }
}

void Input::touchMove(Point world) {
    // Holds the current, previous and first points: a drag over 10, 14 and 20 ends as {20, 14,
    // 10}.
    touch_ = {world, touch_.location, touch_.start};
    for (const Weak<Node>& claimer : Nodes(claimers_)) {
        // One claimer may take the touch away from the next.
        const bool stillClaims = std::ranges::count(claimers_, claimer.get(), &Weak<Node>::get) > 0;
        if (claimer && stillClaims) claimer->onTouchMoved(touch_);
    }
}

void Input::touchUp(Point world) {
    if (!director().takesInput()) return cancelTouch();
    if (world != touch_.location) touchMove(world);
    // The list is emptied before the handlers run, so a cancelTouch() from within one tells nobody
    // twice.
    tell(std::exchange(claimers_, {}), &Node::onTouchEnded);
}

void Input::cancelTouch() {
    tell(std::exchange(claimers_, {}), &Node::onTouchCancelled);
}

// Claimers outside `ancestor` keep the touch and their order. The losers are told last, when
// `claimers_` is complete again.
void Input::cancelTouchInside(const Node& ancestor) {
    Nodes losers;
    for (const Weak<Node>& claimer : std::exchange(claimers_, {})) {
        (isInside(claimer.get(), ancestor) ? losers : claimers_).push_back(claimer);
    }
    tell(losers, &Node::onTouchCancelled);
}

void Input::tell(const Nodes& claimers, void (Node::*handler)(const Touch&)) const {
    for (const Weak<Node>& claimer : claimers) {
        if (claimer) (*claimer.*handler)(touch_);
    }
}

void Input::wheel(Point world, float notches) {
    if (!director().takesInput()) return;
    for (const Weak<Node>& listener : Nodes(touchListeners_)) {
        if (listener && listener->onWheel(world, notches)) return;
    }
}

void Input::backKey() {
    if (!textInput().takeBackKey()) offerKey(&Node::onBackKey);
}

void Input::offerKey(bool (Node::*handler)()) {
    if (!director().takesInput()) return;
    for (const Weak<Node>& listener : Nodes(keyListeners_)) {
        if (listener && (*listener.*handler)()) return;
    }
}

void Input::addTouchListener(Node& node) {
    // Dead listeners must go first, because the search below dereferences each one it meets. A new
    // node lands before those of equal priority: adding 3 to 1, 3, 5 puts it second.
    std::erase_if(touchListeners_, isGone);
    const auto priorityOf = [](const Weak<Node>& listener) { return *listener->touchPriority_; };
    touchListeners_.insert(std::ranges::lower_bound(touchListeners_, *node.touchPriority_, {}, priorityOf),
                           &node);
}

void Input::removeTouchListener(Node& node) {
    const auto isNode = [&](const Weak<Node>& listener) { return listener.get() == &node; };
    std::erase_if(touchListeners_, isNode);
    // A claim is dropped too, without a call to onTouchCancelled.
    std::erase_if(claimers_, isNode);
}

void Input::addKeyListener(Node& node) {
    std::erase_if(keyListeners_, isGone);
    // The newest listener comes first, so it is offered a key before older ones.
    keyListeners_.insert(keyListeners_.begin(), &node);
}

}  // namespace engine
