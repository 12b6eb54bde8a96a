/*
 * Runs a frame as a fixed chain of steps and changes the scene only at its end. Handlers may ask
 * for a new scene, which waits in incoming_ until endFrame() puts it on stage. They may also
 * remove nodes, which stay alive in discarded_ until the frame is over, so a node can remove
 * itself from its own handler.
 */
#include "engine/scene/Director.h"

#include <cmath>

#include "engine/draw/Pictures.h"
#include "engine/draw/Renderer.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Input.h"
#include "engine/scene/ActionRunner.h"

namespace engine {
namespace {

constexpr std::size_t kTextureBudget = 48 << 20;

}  // namespace

Director::Director()
    : running_(std::make_unique<Scene>(designSize_)), overlay_(std::make_unique<Node>(designSize_)) {
    running_->enter();
    overlay_->enter();
}

Director::~Director() {
    // Destroying a node does not call onExit(), so both trees are retired first.
    running_->retire();
    overlay_->retire();
}

void Director::setDesignSize(Size size) {
    designSize_ = size;
    running_->setSize(size);
    overlay_->setSize(size);
}

Scene& Director::beginScene() {
    // The outgoing scene's schedules stop now, or what they opened would land on the incoming one.
    for (std::vector<Node*> outgoing{running_.get()}; !outgoing.empty();) {
        Node& node = *outgoing.back();
        outgoing.pop_back();
        node.holdTimers(true);
        for (const auto& child : node.children_) outgoing.push_back(child.get());
    }
    if (incoming_) discard(std::move(incoming_));
    incoming_ = std::make_unique<Scene>(designSize_);
    fadeLeft_ = 0;
    return *incoming_;
}

void Director::fadeThroughBlack(float seconds) {
    fadeDuration_ = fadeLeft_ = seconds;
}

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Director::runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(postedMutex_);
        // Taken out so that the tasks run without the lock: one that calls post() would otherwise
        // deadlock. What it posts waits for the next frame.
        tasks.swap(posted_);
    }
    for (const auto& task : tasks) task();
}

void Director::pause() {
    input().cancelTouch();
    paused_ = true;
}

void Director::advance(float seconds) {
    if (paused_) return;
    fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
    runPosted();
    httpClient().poll();
    ActionRunner::getInstance().advance(seconds);
    Timers::advanceAll(seconds);
    endFrame();
}

void Director::endFrame() {
    // With a fade of 1 s the change waits until 0.5 s are left, when draw() paints full black;
    // without a fade nothing is left and it happens at once.
    if (incoming_ && fadeLeft_ <= fadeDuration_ / 2) {
        running_->retire();
        discard(std::exchange(running_, std::move(incoming_)));
        running_->enter();
        pictures().trim(kTextureBudget);
    }
    while (!discarded_.empty()) std::exchange(discarded_, {}).clear();
}

void Director::discard(std::unique_ptr<Node> node) {
    Node& leaving = *node;
    // Stored before retire(), whose onExit() handlers may discard further nodes; the list may then
    // move its pointers, but the node stays where it is.
    discarded_.push_back(std::move(node));
    leaving.retire();
}

void Director::draw(Renderer& renderer) {
    running_->visit(renderer, {});
    if (fadeLeft_ > 0) {
        const float darkness = 1 - std::abs(2 * fadeLeft_ / fadeDuration_ - 1);
        renderer.fill({{}, designSize_}, {}, Tint::of(kBlack, static_cast<int>(255 * darkness)));
    }
    overlay_->visit(renderer, {});
}

}  // namespace engine
