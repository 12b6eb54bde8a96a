/*
 * Drives the game from SDL: each turn of run() waits for its time, handles the events that have
 * arrived, advances the director and draws unless the window is minimized. Mouse positions pass
 * through the inverse of worldToWindow() before they become touches. After each batch of events
 * followTextInput() matches SDL's text input to the editor that has the focus. While isComposing_
 * is set, key presses are left to the input method.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Handle.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;
using SdlText = Handle<char, SDL_free>;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(Seconds(kFrameInterval));
/// After a stall the game carries on from where it was instead of leaping ahead.
constexpr float kLongestStep = 0.25f;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return},
};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

Window::Window(std::unique_ptr<Surface> surface) : surface_(std::move(surface)) {
    // The click that brings the window to the front also counts as a touch in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Lets SDL send a long composition whole, as SDL_TEXTEDITING_EXT, instead of cutting it to the
    // fixed buffer of SDL_TEXTEDITING.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_GL_SetSwapInterval(0);  // run() keeps the pace, and a hidden window must not block it
    // SDL may begin with text input switched on; followTextInput() starts it once an editor has
    // the focus.
    SDL_StopTextInput();
}

void Window::setLeastSize(Size size) {
    SDL_SetWindowMinimumSize(surface_->window(), static_cast<int>(size.width), static_cast<int>(size.height));
}

void Window::run() {
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!director().hasEnded()) {
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        // Waking 1 ms late does not shift the beat, since the next time is counted from the
        // planned one. After a longer stall the next frame is due at once, and the missed ones are
        // not made up.
        due = std::max(due + kFrame, now);
        handleEvents();
        director().advance(std::min(Seconds(now - previous).count(), kLongestStep));
        previous = now;
        // Only the drawing stops while minimized; events and game time go on.
        if (isMinimized_) continue;
        surface_->drawScene();
        surface_->present();
    }
}

void Window::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    followTextInput();
}

void Window::handle(const SDL_Event& event) {
    const auto compose = [this](std::string_view text) {
        isComposing_ = !text.empty();
        textInput().compose(text);
    };
    switch (event.type) {
    case SDL_QUIT: return director().end();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_KEYDOWN: return handleKey(event.key);
    case SDL_MOUSEMOTION:
        pointer_ = worldToWindow().inverse().apply(Point(event.motion.x, event.motion.y));
        return input().touchMove(pointer_);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    // The event is placed at the last known pointer position. Scrolling right counts like
    // scrolling down, so a sideways wheel moves the same lists.
    case SDL_MOUSEWHEEL: return input().wheel(pointer_, event.wheel.preciseY - event.wheel.preciseX);
    case SDL_TEXTEDITING: return compose(event.edit.text);
    // SDL hands over ownership of this text, and SdlText frees it after the call.
    case SDL_TEXTEDITING_EXT: return compose(SdlText(event.editExt.text).get());
    case SDL_TEXTINPUT: isComposing_ = false; return textInput().type(event.text.text);
    default: return;
    }
}

void Window::handleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    pointer_ = worldToWindow().inverse().apply(Point(button.x, button.y));
    // A release counts in the bars too, or a touch dragged out of the picture would never end.
    if (button.type == SDL_MOUSEBUTTONUP) return input().touchUp(pointer_);
    // The bars beside the picture are no part of the game.
    if (Rect({}, windowSize()).contains(pointer_)) input().touchDown(pointer_);
}

void Window::handleKey(const SDL_KeyboardEvent& key) {
    if (isComposing_) return;  // the keys belong to the input method
    const SDL_Keycode code = key.keysym.sym;
    // Held down, Esc and F1 act once, whereas the editing keys below repeat.
    if (code == SDLK_ESCAPE && !key.repeat) input().backKey();
    if (code == SDLK_F1 && !key.repeat) input().menuKey();
    if (isPaste(key.keysym) && textInput().isActive()) textInput().type(clipboard());
    for (const auto& [editCode, editKey] : kEditKeys) {
        if (code == editCode) textInput().press(editKey);
    }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return setMinimized(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setMinimized(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return input().cancelTouch();
    default: return;
    }
}

void Window::setMinimized(bool minimized) {
    // Restoring and maximizing may both report the same change; the callbacks run only when the
    // state really differs.
    if (std::exchange(isMinimized_, minimized) == minimized) return;
    if (const auto& callback = minimized ? onMinimized : onRestored) callback();
}

void Window::followTextInput() {
    LineEditor* const editor = textInput().editor();
    // A change of editor also stops the input, so that a composition begun in one does not end up
    // in the next. typingIn_ is weak: an editor that has been destroyed reads as null and counts
    // as a change.
    if (SDL_IsTextInputActive() && (!editor || editor != typingIn_.get())) {
        SDL_StopTextInput();  // drops a half-made composition
        isComposing_ = false;
    }
    typingIn_ = editor;
    if (!editor) return;
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();

    const Rect box = worldToWindow().apply(editor->caretBox());
    // SDL is told only when the caret has moved in the window.
    if (std::exchange(caretBox_, box) == box) return;
    const SDL_Rect caret{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                         static_cast<int>(box.height)};
    SDL_SetTextInputRect(&caret);
}

// Goes by way of drawable pixels, which outnumber window units on a high-density display, and
// turns y to point down. For a design of 800 x 600 in a 960 x 540 window with 1920 x 1080 pixels,
// the world's origin is pixel (240, 0) and window point (120, 540).
Transform Window::worldToWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(surface_->window(), &width, &height);
    const Size pixels = surface_->pixelSize();
    const Rect view = surface_->viewport();
    const Size world = windowSize();
    const Transform toPixels{view.width / world.width, 0, 0, view.height / world.height, view.x, view.y};
    const Size window(width, height);
    return Transform{window.width / pixels.width, 0, 0, -window.height / pixels.height, 0, window.height} *
           toPixels;
}

std::string Window::clipboard() {
    const SdlText text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Window::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
