/// The desktop window and its loop: the mouse is the finger, Esc the back key and F1 the menu key.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Surface.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace engine {

class LineEditor;

class Window {
public:
    /// The surface is one of `Surface::Kind::Window`.
    explicit Window(std::unique_ptr<Surface> surface);

    /// Runs frames until the window is closed or somebody calls `director().end()`.
    void run();
    /// Acts on the events that have arrived; run() does so before each frame.
    void handleEvents();

    Surface& surface() { return *surface_; }
    /// Whoever drags the window's edges cannot make it smaller than this.
    void setLeastSize(Size size);

    static std::string clipboard();
    static void setClipboard(const std::string& text);

    /// Nothing is drawn between these two.
    std::function<void()> onMinimized;
    std::function<void()> onRestored;

private:
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& button);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& event);
    void setMinimized(bool minimized);
    /// Keeps the input method on while somebody is typing, with its candidates at the caret.
    void followTextInput();
    /// From the world to the window's own coordinates, which run from its top left.
    Transform worldToWindow() const;

    std::unique_ptr<Surface> surface_;
    Point pointer_;  ///< in the world
    Weak<LineEditor> typingIn_;
    Rect caretBox_;
    bool isComposing_ = false;
    bool isMinimized_ = false;
};

}  // namespace engine
