/// The engine without a window, on a manual clock, worked as a player works it.
/// An act that cannot be done throws, which fails a test and ends the driver.
#pragma once

#include <json/value.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Surface.h"

namespace support {

using namespace engine;

class Stage {
public:
    /// Noon in China on 1 June 2026, where the manual clock starts.
    static constexpr std::chrono::sys_seconds kStartTime{std::chrono::seconds(1780286400)};

    explicit Stage(Size window = {1280, 720});
    virtual ~Stage();

    // Time. Nothing is rasterised until somebody asks for pixels.

    void step();
    void wait(float seconds);
    /// Steps until the condition holds, for at most so many seconds of game time.
    void waitUntil(const std::function<bool()>& condition, float limit = 60);
    void waitForText(std::string_view part, float limit = 60);
    void waitForPicture(std::string_view picture, float limit = 60);
    template <class T>
    T& waitFor(float limit = 60) {
        waitUntil([this] { return find<T>() != nullptr; }, limit);
        return *find<T>();
    }

    // Acts. Each goes through the real dispatch and is followed by one frame.

    void tap(Point world);
    void tap(const Node& node) { tap(node.worldBox().center()); }
    void drag(Point from, Point to);
    /// Taps the centre of the topmost visible sprite showing the picture.
    void press(std::string_view picture);
    /// Taps the centre of the topmost visible label that holds the text.
    void pressText(std::string_view part);
    void back();
    /// Into the edit box or the input strip that has the focus.
    void type(std::string_view text);
    void enter();

    // What is shown. A node counts when it is visible and its centre is neither clipped nor off screen.

    /// All shown nodes of a type, in drawing order, the overlay last.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }

    /// The topmost one, or null.
    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// A file may be named without its folder.
    std::vector<Sprite*> sprites(std::string_view picture) const;
    bool showsPicture(std::string_view picture) const { return !sprites(picture).empty(); }
    std::vector<std::string> texts() const;
    /// Whether some label holds this text, alone or as a part of its own.
    bool showsText(std::string_view part) const { return labelHolding(part) != nullptr; }

    Bitmap pixels();
    /// A relative name goes into the folder that CARDHALL_SHOTS names, or nowhere if it is not set;
    /// so a test may leave pictures of its key moments for a person to look at, at no cost otherwise.
    void shot(const std::filesystem::path& file);
    Json::Value tree() const;

    Surface& surface();

protected:
    /// Moves on whatever shares the clock.
    virtual void advanceWorld(std::chrono::microseconds) {}
    /// Returns once nothing is in flight.
    virtual void settle() {}
    /// Lets time pass without frames, as in the background.
    void passTime(std::chrono::microseconds time);
    /// Ends every singleton and sets the engine up afresh. The clock runs on.
    void resetEngine();
    Size windowPixels() const { return window_; }

private:
    std::vector<Node*> shownNodes() const;
    TextNode* labelHolding(std::string_view part) const;

    Size window_;
    std::chrono::system_clock::time_point now_ = kStartTime;
    std::unique_ptr<Surface> surface_;
};

}  // namespace support
