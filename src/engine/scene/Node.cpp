/*
 * Keeps a tree in which parents own their children, and takes whole subtrees on and off the stage.
 * enter() and retire() walk down the tree and switch timers along the way; a retired node never
 * enters again. Removal unlinks a node and hands it to the director, which destroys it later.
 * Drawing multiplies transforms on the way down from visit(), while transformToWorld() climbs the
 * parents.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Director.h"

namespace engine {

Node::Node(Size size) : size_(size) {
    // Timers stand still until enter() releases them.
    holdTimers(true);
}

Node::~Node() {
    // The runner shares ownership of the runs, and they refer to this node, so they must be
    // stopped before it goes.
    stopActions();
}

void Node::insertChild(const Place& place, std::unique_ptr<Node> child, std::size_t index) {
    Node& added = *child;
    if (place.at.x != Place::kUnset) added.setPosition(place.at);
    if (place.anchor.x != Place::kUnset) added.setAnchor(place.anchor);
    // Here -1, like a z of 0 below, means "not given", so a place cannot reset a tag or z that the
    // child's constructor set.
    if (place.tag.value != -1) added.setTag(place.tag);
    if (place.z != 0) added.setZ(place.z);
    if (place.scale != Place::kUnset) added.setScale(place.scale);
    if (!place.visible) added.setVisible(false);

    added.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    drawOrder_.clear();
    // Under a parent that is not yet on stage, the child waits for the parent's enter().
    if (onStage_) added.enter();
    if (isGone()) added.retire();
}

Node* Node::firstChild(NodeTag tag) const {
    const auto found = std::ranges::find(children_, tag.value, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

std::vector<Node*> Node::children() const {
    return drawOrder();
}

std::vector<Node*> Node::insertionOrder() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

const std::vector<Node*>& Node::drawOrder() const {
    // Comparing sizes is enough, because inserting, removing and setZ() clear the list. The stable
    // sort keeps insertion order among equals: z values 0, -1, 0 give the second child, the first,
    // the third.
    if (drawOrder_.size() != children_.size()) {
        drawOrder_ = insertionOrder();
        std::ranges::stable_sort(drawOrder_, {}, &Node::z_);
    }
    return drawOrder_;
}

void Node::remove() {
    // Cleared first, so a second remove() does nothing, as on a root.
    Node* const parent = std::exchange(parent_, nullptr);
    if (!parent) return;
    const auto slot = std::ranges::find(parent->children_, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the erase, which would otherwise destroy the node while this
    // method runs in it.
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children_.erase(slot);
    parent->drawOrder_.clear();
    director().discard(std::move(self));
}

void Node::removeChild(NodeTag tag) {
    if (Node* found = tag.value == -1 ? nullptr : firstChild(tag)) found->remove();
}

void Node::removeAllChildren() {
    // Walks a copy, since each remove() changes children_.
    for (Node* child : insertionOrder()) child->remove();
}

void Node::enter() {
    if (onStage_ || isGone()) return;
    onStage_ = true;
    holdTimers(false);
    if (touchPriority_) input().addTouchListener(*this);
    if (hearsKeys_) input().addKeyListener(*this);
    onEnter();
    // Children added by onEnter() have already entered through insertChild(); for them this call
    // returns at once.
    for (Node* child : insertionOrder()) child->enter();
}

void Node::retire() {
    if (isGone()) return;
    endLifetime();
    const bool wasOnStage = std::exchange(onStage_, false);
    holdTimers(true);
    stopActions();
    for (Node* child : insertionOrder()) child->retire();
    // A node that was never on stage gets no onExit(), just as it got no onEnter().
    if (wasOnStage) onExit();
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->drawOrder_.clear();
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
    standsOnAnchor_ = true;
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Transform Node::transformToParent() const {
    Transform map{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        // Negated because rotation_ counts clockwise and the matrix turns the other way.
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        map = {cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
    }
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Keeps the pivot in place under scaling. A 100 x 40 node anchored at its centre, at (200,
    // 100) with scale 2, has pivot (50, 20), mapped to (100, 40), so its origin is (100, 60) and
    // its centre stays at (200, 100).
    const Point origin = (standsOnAnchor_ ? position_ : position_ + pivot) - map.apply(pivot);
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Node::transformToWorld() const {
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::hits(Point world) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
        // Ancestors that do not clip are not measured, so a child reaching outside its parent can
        // still be hit.
        const bool bounds = node == this || node->clipsChildren();
        if (bounds && !Rect({}, node->size_).contains(node->toLocal(world))) return false;
    }
    return true;
}

void Node::start(Action action) {
    // Finished runs are dropped only when another starts, which is why hasActions() has to ask
    // each one.
    std::erase_if(actions_, [](const auto& run) { return run->isOver(); });
    actions_.push_back(std::make_shared<ActionRun>(*this, std::move(action)));
    ActionRunner::getInstance().add(actions_.back());
}

void Node::stopActions() {
    for (const auto& run : actions_) run->stop();
    actions_.clear();
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& run) { return !run->isOver(); });
}

void Node::listenForTouches(int priority, Swallow swallow) {
    // Takes back an earlier registration first, so the node is not listed twice.
    stopListeningForTouches();
    touchPriority_ = priority;
    swallow_ = swallow;
    if (onStage_) input().addTouchListener(*this);
}

void Node::stopListeningForTouches() {
    // Off stage only the priority is kept, and enter() registers the node later.
    if (onStage_ && touchPriority_) input().removeTouchListener(*this);
    touchPriority_.reset();
}

void Node::listenForKeys() {
    if (onStage_ && !hearsKeys_) input().addKeyListener(*this);
    hearsKeys_ = true;
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (visible_) drawWithChildren(renderer, parentToWorld * transformToParent());
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
    // This refers to the cached list itself, so drawing must not add, remove or reorder children.
    const std::vector<Node*>& nodes = drawOrder();
    auto next = nodes.begin();
    for (; next != nodes.end() && (*next)->z_ < 0; ++next) (*next)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next != nodes.end(); ++next) (*next)->visit(renderer, toWorld);
}

}  // namespace engine
