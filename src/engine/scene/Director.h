/// Runs the frames and holds the scene on stage.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Layer.h"

namespace engine {

class Director : public Singleton<Director> {
public:
    Director();
    ~Director();

    /// The window in design units; 1280 x 720 until set.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size);

    /// Replaces the scene, at the end of the frame, by a new one holding a `Screen` built from `args`.
    /// The last request of a frame wins. Pop-ups that the constructor opens land on the new scene.
    template <class Screen, class... Args>
    Screen& show(Args&&... args) {
        Scene& next = beginScene();
        auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
        Screen& shown = *screen;
        next.insertChild({}, std::move(screen), 0);
        return shown;
    }

    /// Makes the replacement just asked for go through black; input is ignored meanwhile.
    void fadeThroughBlack(float seconds);

    /// Where pop-ups and toasts belong: the incoming scene if there is one, else the one on stage.
    Scene& scene() { return incoming_ ? *incoming_ : *running_; }
    Scene& runningScene() { return *running_; }
    /// Drawn over every scene and outliving them.
    Node& overlay() { return *overlay_; }

    /// Runs `task` on the main thread at the start of the next frame. Callable from any thread.
    void post(std::function<void()> task);

    /// While paused no time passes, and posted tasks and HTTP answers wait.
    void pause();
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// False while paused or while the scene on stage is about to go.
    bool takesInput() const { return !paused_ && !incoming_ && fadeLeft_ <= 0; }

    /// Ends the application: whoever runs the frames stops after this one.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// One frame: posted tasks, HTTP answers, actions, schedules, then the scene change and the clean-up.
    void advance(float seconds);
    void draw(Renderer& renderer);

private:
    friend class Node;

    Scene& beginScene();
    void runPosted();
    void endFrame();
    void discard(std::unique_ptr<Node> node);

    Size designSize_{1280, 720};
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> incoming_;
    std::unique_ptr<Node> overlay_;
    std::vector<std::unique_ptr<Node>> discarded_;
    float fadeDuration_ = 0;
    float fadeLeft_ = 0;
    bool paused_ = false;
    bool ended_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

inline Director& director() {
    return Director::getInstance();
}

inline Size windowSize() {
    return director().designSize();
}

inline Point windowCenter() {
    return windowSize().center();
}

}  // namespace engine
