#include "ui/shapes/Loading.h"

#include <cassert>

namespace cardhall {
namespace {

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

/// The unseen child of a waiting node that keeps the scene's spinner up.
class Loading::Hold : public Node {
public:
    explicit Hold(std::string title) : title_(std::move(title)) {}

    void take() {
        Node& scene = director().runningScene();
        auto* shown = scene.child<Loading>(kTag);
        spinner_ = shown ? shown : &scene.add<Loading>({.tag = kTag, .z = kTag});
        ++spinner_->holds_;
        spinner_->listenForTouches(kMenuPriority, Swallow::Yes);  // anew, to be ahead of all buttons so far
        if (!title_.empty()) spinner_->setTitle(title_);
    }

protected:
    void onExit() override {
        if (spinner_ && --spinner_->holds_ == 0) spinner_->remove();
    }

private:
    std::string title_;
    Weak<Loading> spinner_;
};

void Loading::startLoading(Node& owner, std::string title) {
    assert(!dynamic_cast<Scene*>(&owner) && "the spinner must be able to go with its owner");
    auto& hold = owner.replace<Hold>({.tag = kTag}, std::move(title));
    if (hold.isOnStage()) return hold.take();
    // An owner still being built: the spinner must come on stage after all its buttons.
    hold.scheduleOnce(&Hold::take, 0);
}

Loading::Loading() {
    add<ColorLayer>({}, kBlack, 100);
    add<Sprite>({.at = center()}).run(turning());
}

void Loading::setTitle(std::string title) {
    replace<Label>({.at = center() - Point(0, 100), .tag = 1}, std::move(title), 34, Color{100, 100, 5});
}

}  // namespace cardhall
