/// The element of the scene tree: it has a place, owns its children, and can draw, animate and take input.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Action.h"
#include "engine/scene/Timers.h"

namespace engine {

class ActionRun;
class Renderer;

/// A tag, given as a number or as the member of any enumeration.
struct NodeTag {
    constexpr NodeTag(int value = -1) : value(value) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr NodeTag(Enum value) : value(static_cast<int>(value)) {}

    int value;
};

/// Where and how a child is added: `{.at = {40, 20}, .anchor = kLeft, .tag = 11, .z = 1}`.
/// What is not given stays as the child's constructor left it.
struct Place {
    static constexpr float kUnset = std::numeric_limits<float>::infinity();

    Point at{kUnset, kUnset};
    Point anchor{kUnset, kUnset};
    NodeTag tag;
    int z = 0;
    float scale = kUnset;
    bool visible = true;
};

class Node : public Timers {
public:
    explicit Node(Size size = {});
    virtual ~Node();

    // The tree. A removed node leaves the stage at once and is destroyed at the end of the frame.

    /// Builds a child from `args`, then places it. Its constructor runs before it has a parent.
    template <class T, class... Args>
    T& add(const Place& place = {}, Args&&... args) {
        return adopt(place, std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// As add(), after removing the child that has the same tag.
    template <class T, class... Args>
    T& replace(const Place& place, Args&&... args) {
        removeChild(place.tag);
        return add<T>(place, std::forward<Args>(args)...);
    }

    template <class T>
    T& adopt(const Place& place, std::unique_ptr<T> child) {
        T& added = *child;
        insertChild(place, std::move(child), children_.size());
        return added;
    }

    /// The first direct child with the tag; null when there is none or it is not a T.
    template <class T = Node>
    T* child(NodeTag tag) const {
        return dynamic_cast<T*>(firstChild(tag));
    }

    /// The nearest ancestor that is a T, or null.
    template <class T>
    T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    Node* parent() const { return parent_; }
    /// A copy in drawing order, so children may be removed while walking it.
    std::vector<Node*> children() const;

    void remove();
    void removeChild(NodeTag tag);
    void removeAllChildren();

    bool isOnStage() const { return onStage_; }

    // Place and look. Children inherit transform and visibility, but not colour or opacity.

    int tag() const { return tag_; }
    void setTag(NodeTag tag) { tag_ = tag.value; }
    int z() const { return z_; }
    void setZ(int z);
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    Point anchor() const { return anchor_; }
    /// Also makes a layer stand on its anchor.
    void setAnchor(Point anchor);
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The middle of the node in its own space, where a centred child goes.
    Point center() const { return size_.center(); }
    Point scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, as are all its ancestors.
    bool isShown() const;

    // Spaces. "World" is the window in design units.

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Point toWorld(Point local) const { return transformToWorld().apply(local); }
    Point toLocal(Point world) const { return transformToWorld().inverse().apply(world); }
    /// The bounding box in the parent's space and in the world.
    Rect box() const { return transformToParent().apply(Rect({}, size_)); }
    Rect worldBox() const { return transformToWorld().apply(Rect({}, size_)); }
    /// Whether the point lies on the node, the node is shown, and no ancestor clips the point away.
    bool hits(Point world) const;

    // Actions. Those run off stage start on entering it, as schedules do.

    /// Several arguments are played one after another; several calls are played at once.
    template <class... More>
    void run(const Action& first, const More&... more) {
        start(act::sequence(first, more...));
    }
    void stopActions();
    bool hasActions() const;

    // Input. A node hears it while on stage, visible or not; handlers ask hits().

    /// Lower priorities are asked first and, among equals, the latest to enter the stage.
    void listenForTouches(int priority, Swallow swallow);
    void stopListeningForTouches();
    bool listensForTouches() const { return touchPriority_.has_value(); }
    void listenForKeys();

    /// Draws the node and all below it.
    void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Called on a parent before its children, and on leaving in the opposite order.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// True claims the touch; only claimers see the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// The mouse wheel, offered in touch order until one answers true. Positive is away from the user.
    virtual bool onWheel(Point /*world*/, float /*notches*/) { return false; }
    /// False passes the key on to the listener registered before.
    virtual bool onBackKey() { return false; }
    virtual bool onMenuKey() { return false; }

    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    /// Draws the children behind, the node, and the children in front; clips wrap this.
    virtual void drawWithChildren(Renderer& renderer, const Transform& toWorld);
    /// Whether children are cut off at the node's rectangle, for hit tests.
    virtual bool clipsChildren() const { return false; }

    /// Makes the position the bottom-left corner; scaling and turning still use the anchor.
    void ignoreAnchor() { standsOnAnchor_ = false; }

private:
    friend class Director;
    friend class Input;

    void insertChild(const Place& place, std::unique_ptr<Node> child, std::size_t index);
    Node* firstChild(NodeTag tag) const;
    const std::vector<Node*>& drawOrder() const;
    std::vector<Node*> insertionOrder() const;
    void start(Action action);
    void enter();
    /// Takes the node and all below it off the stage for good.
    void retire();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> drawOrder_;  ///< empty while it needs sorting
    std::vector<std::shared_ptr<ActionRun>> actions_;

    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    int opacity_ = 255;
    int tag_ = -1;
    int z_ = 0;
    bool visible_ = true;
    bool standsOnAnchor_ = true;
    bool onStage_ = false;

    std::optional<int> touchPriority_;
    Swallow swallow_ = Swallow::No;
    bool hearsKeys_ = false;
};

}  // namespace engine
