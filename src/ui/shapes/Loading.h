/// The busy spinner, which dims the window and takes every touch while a node waits.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// It stands on the node that waits, above the node's other children, and goes with it. A pop-up opened while
/// it turns is drawn above it and takes its own touches; what was there before waits until it is stopped.
class Loading : public Layer {
public:
    static constexpr int kTag = 99999;

    /// Replaces the node's spinner. With a title the spinner lies under the node's other children.
    static void startLoading(Node& node, std::string title = {});
    static void stopLoading(Node& node) { node.removeChild(kTag); }
    /// Shows the spinner of `owner` until `wait`, one of its children, goes. Waits on one node share a
    /// spinner.
    static void holdWhile(Node& owner, Node& wait);

    Loading();

    void setTitle(std::string title);

protected:
    bool onTouchBegan(const Touch&) override { return true; }
    bool onWheel(Point, float) override { return true; }
    /// It covers the window wherever its node stands.
    void drawWithChildren(Renderer& renderer, const Transform&) override;

private:
    class Hold;

    static Loading& put(Node& node, int z);
    void listenAnew();

    int holds_ = 0;
};

}  // namespace cardhall
