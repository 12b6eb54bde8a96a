/// Something to draw on: a GL context with a stencil buffer, in a window or off screen.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/Renderer.h"

struct SDL_Window;

namespace engine {

class Surface {
public:
    enum class Kind { Window, Offscreen };

    /// Null, with the reason in `error`, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<Surface> open(Kind kind, Size pixels, const std::string& title,
                                         std::string& error);
    ~Surface();

    Size pixelSize() const;
    /// The pixels that the design area takes: all of them, or the centred part with the same shape.
    Rect viewport() const;

    /// Draws the director's scene; present() then shows it, or renderer().readPixels() reads it.
    void drawScene();
    void present();

    Renderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_.get(); }

private:
    struct Key {};

public:
    explicit Surface(Key) {}

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, nullptr};
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
