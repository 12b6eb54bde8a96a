/// Hands touches, the wheel and the two keys to the nodes that listen. Fed by the window or by a test.
#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace engine {

class Input : public Singleton<Input> {
public:
    void touchDown(Point world);
    void touchMove(Point world);
    void touchUp(Point world);
    void cancelTouch();
    /// Takes the touch away from the claimers below `ancestor`.
    void cancelTouchInside(const Node& ancestor);
    void wheel(Point world, float notches);
    void backKey();
    void menuKey() { offerKey(&Node::onMenuKey); }

private:
    friend class Node;
    using Nodes = std::vector<Weak<Node>>;

    void addTouchListener(Node& node);
    void removeTouchListener(Node& node);
    void addKeyListener(Node& node);
    void offerKey(bool (Node::*handler)());
    void tell(const Nodes& claimers, void (Node::*handler)(const Touch&)) const;

    Nodes touchListeners_;  ///< in the order they are asked
    Nodes keyListeners_;
    Nodes claimers_;
    Touch touch_;
};

inline Input& input() {
    return Input::getInstance();
}

}  // namespace engine
