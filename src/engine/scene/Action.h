/// Animations of a node, written as values: `node.run(act::delay(2), act::fadeOut(0.5), act::remove())`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/draw/Frame.h"

namespace engine {

class Node;

/// A timeline of linear steps. It keeps no state of a run, so one action can be run on many nodes.
struct Action {
    /// Shows a step at a progress from 0 to 1.
    using Update = std::function<void(float)>;

    struct Step {
        double start = 0;
        double duration = 0;
        /// Called when the step starts; an instant step does its work here and returns nothing.
        std::function<Update(Node&)> begin;
        bool repeats = false;  ///< lies inside the endless part
    };

    std::vector<Step> steps;
    double duration = 0;
    /// The time to which the timeline returns from its end, if it never ends.
    std::optional<double> loopStart;
};

namespace act {

Action moveTo(float seconds, Point target);
Action moveBy(float seconds, Point distance);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Degrees, clockwise. rotateTo takes the shorter way.
Action rotateBy(float seconds, float degrees);
Action rotateTo(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Calls `update` with a progress from 0 to 1.
Action tween(float seconds, Action::Update update);
/// On a sprite, shows the pictures one after another and leaves the last.
Action animate(std::vector<Frame> frames, float secondsPerFrame);
Action animate(const std::vector<std::string>& pictures, float secondsPerFrame);

Action delay(float seconds);
/// Runs only while the animated node is on stage, so it may use that node and its ancestors.
Action call(std::function<void()> function);
Action show();
Action hide();
Action remove();

/// One after another; only the last may be endless.
Action sequence(const std::vector<Action>& actions);
/// All at once; none may be endless (run those on their own).
Action spawn(const std::vector<Action>& actions);
Action repeat(const Action& action, int times);
Action forever(Action action);

template <class... More>
Action sequence(const Action& first, const More&... more) {
    return sequence(std::vector<Action>{first, more...});
}

template <class... More>
Action spawn(const Action& first, const More&... more) {
    return spawn(std::vector<Action>{first, more...});
}

}  // namespace act
}  // namespace engine
