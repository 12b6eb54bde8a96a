/*
 * Puts a dimming, touch-swallowing spinner on a node and decides when it goes. There is one per
 * node, found by its tag, and it leaves either through stopLoading or when its count of holds
 * falls to zero. holdWhile ties a hold to a waiting child, so that the child's exit gives it back;
 * startLoading counts one hold that nobody gives back.
 */
#include "ui/shapes/Loading.h"

namespace cardhall {
namespace {

// The sheet is cut row by row into 36 cells of 70 by 70; at 18 a second, one round takes 2 s.
Action turning() {
    constexpr int kCells = 6, kCellSize = 70;
    const Frame sheet = pictures().find("MyRes/Common/Loading/loading2.png");
    std::vector<Frame> frames;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            frames.push_back(sheet.part({column * kCellSize, row * kCellSize, kCellSize, kCellSize}));
        }
    }
    return act::forever(act::animate(std::move(frames), 1.0f / 18));
}

}  // namespace

/// The unseen child of a wait that keeps its owner's spinner up.
class Loading::Hold : public Node {
public:
    explicit Hold(Loading& spinner) : spinner_(&spinner) { ++spinner.holds_; }

protected:
    void onExit() override {
        // The spinner may have been stopped or replaced before the wait ends; the weak reference
        // is then empty and the newer spinner's count stays untouched.
        if (spinner_ && --spinner_->holds_ == 0) spinner_->remove();
    }

private:
    Weak<Loading> spinner_;
};

void Loading::startLoading(Node& node, std::string title) {
    Loading& spinner = put(node, title.empty() ? kTag : 0);
    spinner.holds_ = 1;  // only stopLoading takes it off
    if (!title.empty()) spinner.setTitle(std::move(title));
}

void Loading::holdWhile(Node& owner, Node& wait) {
    auto* shown = owner.child<Loading>(kTag);
    // A fresh spinner starts at zero holds and the Hold makes it one. One already shown is shared,
    // so two waits keep it up until the second has gone.
    wait.add<Hold>({}, shown ? *shown : put(owner, kTag));
}

Loading& Loading::put(Node& node, int z) {
    auto& spinner = node.replace<Loading>({.tag = kTag, .z = z});
    // A node still being built registers its buttons when it comes on stage, after the spinner.
    if (!node.isOnStage()) spinner.scheduleOnce(&Loading::listenAnew, 0);
    return spinner;
}

Loading::Loading() {
    add<ColorLayer>({}, kBlack, 100);
    add<Sprite>({.at = center()}).run(turning());
    listenAnew();
}

void Loading::listenAnew() {
    listenForTouches(kMenuPriority, Swallow::Yes);
}

void Loading::setTitle(std::string title) {
    replace<Label>({.at = center() - Point(0, 100), .tag = 1}, std::move(title), 34, Color{100, 100, 5});
}

void Loading::drawWithChildren(Renderer& renderer, const Transform&) {
    // The node's transform is dropped for a fresh one, so the node's place and scale do not move
    // the dimming.
    Layer::drawWithChildren(renderer, Transform());
}

}  // namespace cardhall
