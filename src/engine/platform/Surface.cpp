/*
 * Sets up SDL video, a window, an OpenGL ES 2 context and the renderer, each of which needs the
 * one before it, and takes them down in reverse. Drawing fits the design area into the drawable
 * pixels without distortion and leaves bars where the shapes differ. drawScene() fills the back
 * buffer, and present() swaps it to the screen.
 */
#include "engine/platform/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// SDL falls back on these when there is no display, which would leave a game that nobody can see.
bool isBlindDriver(std::string_view driver) {
    // A driver named in the environment was asked for, so it is accepted even if it shows nothing.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<Surface> Surface::open(Kind kind, Size pixels, const std::string& title, std::string& error) {
    const auto fail = [&error](std::string reason) {
        error = std::move(reason);
        return nullptr;
    };
    const bool offscreen = kind == Kind::Offscreen;
    // At a lower priority the environment variable would win over "offscreen". For a window its
    // value is put back, which also undoes the hint of an earlier offscreen surface.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Made before the window and the context, so that a failure at either returns through the
    // destructor, which frees what exists by then.
    auto surface = std::make_unique<Surface>(Key());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
    if (!offscreen && isBlindDriver(SDL_GetCurrentVideoDriver()))
        return fail("no display to open a window on");

    // SDL reads these attributes when it creates the window and the context; set later, they would
    // have no effect on them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    surface->window_ = {
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(pixels.width), static_cast<int>(pixels.height), flags),
        SDL_DestroyWindow};
    if (!surface->window_) return fail(std::string("no window: ") + SDL_GetError());
    surface->context_ = {SDL_GL_CreateContext(surface->window()), SDL_GL_DeleteContext};
    if (!surface->context_) return fail(std::string("no OpenGL ES 2: ") + SDL_GetError());
    // SDL_GL_CreateContext() has made the context current, so the renderer can use GL from its
    // constructor on.
    surface->renderer_ = std::make_unique<Renderer>();
    return surface;
}

// The members would be destroyed only after this body, and thus after SDL has quit, so they are
// released here by hand.
Surface::~Surface() {
    renderer_.reset();
    context_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Surface::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    return {width, height};
}

Rect Surface::viewport() const {
    const Size pixels = pixelSize();
    const Size design = windowSize();
    // A design of 800 x 600 on 1920 x 1080 pixels gets the scale min(2.4, 1.8) = 1.8, hence 1440 x
    // 1080 with 240 pixels free on either side. Rounding keeps the edges on whole pixels.
    const float scale = std::min(pixels.width / design.width, pixels.height / design.height);
    const Size used{std::round(design.width * scale), std::round(design.height * scale)};
    return {{std::floor((pixels.width - used.width) / 2), std::floor((pixels.height - used.height) / 2)},
            used};
}

void Surface::drawScene() {
    renderer_->beginFrame(viewport(), windowSize());
    director().draw(*renderer_);
    renderer_->endFrame();
}

void Surface::present() {
    SDL_GL_SwapWindow(window());
}

}  // namespace engine
