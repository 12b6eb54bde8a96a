/*
 * Builds actions as data: a list of timed steps and a total duration. A step's begin function is
 * given a node, reads the state to start from and returns the Update that moves the node as
 * progress runs from 0 to 1. Combining actions copies their steps and shifts their start times.
 * Because the starting state is read in begin and not when the action is built, one action can
 * serve several nodes or be repeated.
 */
#include "engine/scene/Action.h"

#include <cassert>
#include <cmath>

#include "engine/draw/Pictures.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

Action lasting(float seconds, std::function<Action::Update(Node&)> begin) {
    const double duration = std::max(0.0f, seconds);
    return {.steps = {{0, duration, std::move(begin)}}, .duration = duration};
}

// The work happens in begin itself; the empty Update means that nothing is left to do over time.
Action instant(std::function<void(Node&)> work) {
    return lasting(0, [work = std::move(work)](Node& node) {
        work(node);
        return Action::Update();
    });
}

Point between(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Action::Update turning(Node& node, float degrees) {
    return [&node, from = node.rotation(), degrees](float t) {
        // Turning by 90 from 350 ends at 80, not 440. A negative angle keeps its sign.
        node.setRotation(std::fmod(from + degrees * t, 360.0f));
    };
}

Action::Update fading(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setOpacity(static_cast<int>(std::lerp(from, to, t))); };
}

// Takes copies, so the same part can be added many times, as repeat() does. The maximum serves
// both callers: the end of the last part in a sequence, the longest part in a spawn.
void addSteps(Action& whole, const Action& part, double offset) {
    for (Action::Step step : part.steps) {
        step.start += offset;
        whole.steps.push_back(std::move(step));
    }
    whole.duration = std::max(whole.duration, offset + part.duration);
}

}  // namespace

Action moveTo(float seconds, Point target) {
    return lasting(seconds, [target](Node& node) {
        return
            [&node, from = node.position(), target](float t) { node.setPosition(between(from, target, t)); };
    });
}

Action moveBy(float seconds, Point distance) {
    return lasting(seconds, [distance](Node& node) {
        return [&node, from = node.position(), distance](float t) { node.setPosition(from + distance * t); };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return lasting(seconds, [target = Point(scaleX, scaleY)](Node& node) {
        return [&node, from = node.scale(), target](float t) {
            const Point scale = between(from, target, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return lasting(seconds, [degrees](Node& node) { return turning(node, degrees); });
}

Action rotateTo(float seconds, float degrees) {
    return lasting(seconds, [degrees](Node& node) {
        // Takes the shorter way round: from 350 to 10 the difference of -340 becomes 20.
        return turning(node, std::remainder(degrees - node.rotation(), 360.0f));
    });
}

Action fadeTo(float seconds, int opacity) {
    return lasting(seconds, [opacity](Node& node) { return fading(node, node.opacity(), opacity); });
}

// Starts at 0 whatever the node's opacity is, unlike fadeTo(), which starts from the present one.
Action fadeIn(float seconds) {
    return lasting(seconds, [](Node& node) { return fading(node, 0, 255); });
}

Action fadeOut(float seconds) {
    return lasting(seconds, [](Node& node) { return fading(node, 255, 0); });
}

Action tween(float seconds, Action::Update update) {
    return lasting(seconds, [update = std::move(update)](Node&) { return update; });
}

Action animate(std::vector<Frame> frames, float secondsPerFrame) {
    const float seconds = secondsPerFrame * frames.size();
    // Copies of the action share one list of frames.
    auto shared = std::make_shared<const std::vector<Frame>>(std::move(frames));
    return lasting(seconds, [shared](Node& node) {
        return [sprite = dynamic_cast<Sprite*>(&node), shared](float t) {
            // On a node that is no Sprite the time passes without effect. The check for an empty
            // list also keeps size() - 1 below from wrapping.
            if (!sprite || shared->empty()) return;
            // The small addition makes up for rounding: with 3 frames, t = 0.33333 gives 0.99999
            // and must already show the second. At t = 1 the index would be 3 and is held at 2.
            const auto index = static_cast<std::size_t>(t * shared->size() + 1e-3f);
            sprite->setFrame((*shared)[std::min(index, shared->size() - 1)]);
        };
    });
}

Action animate(const std::vector<std::string>& pictures, float secondsPerFrame) {
    std::vector<Frame> frames;
    frames.reserve(pictures.size());
    for (const std::string& name : pictures) frames.push_back(engine::pictures().find(name));
    return animate(std::move(frames), secondsPerFrame);
}

// Has no steps, only a length, which pushes back whatever follows it in a sequence.
Action delay(float seconds) {
    return {.duration = std::max(0.0f, seconds)};
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action remove() {
    return instant([](Node& node) { node.remove(); });
}

Action sequence(const std::vector<Action>& actions) {
    Action whole;
    for (const Action& part : actions) {
        assert(!whole.loopStart && "nothing can follow an endless action");
        // Must come before addSteps(), which lengthens the whole. A move of 1 second followed by
        // an endless turn of 2 gives a loop from 1 to 3, and the move is not repeated.
        if (part.loopStart) whole.loopStart = whole.duration + *part.loopStart;
        addSteps(whole, part, whole.duration);
    }
    return whole;
}

Action spawn(const std::vector<Action>& actions) {
    Action whole;
    for (const Action& part : actions) {
        assert(!part.loopStart && "run an endless action on its own");
        addSteps(whole, part, 0);
    }
    return whole;
}

Action repeat(const Action& action, int times) {
    // Zero or a negative count gives an action without steps. An endless action cannot be repeated
    // more than once, because of the assertion in sequence().
    return sequence(std::vector<Action>(std::max(0, times), action));
}

Action forever(Action action) {
    // An action made only of instant steps would otherwise loop over no time at all.
    if (action.duration == 0) action.duration = kFrameInterval;
    action.loopStart = 0;
    for (Action::Step& step : action.steps) step.repeats = true;
    return action;
}

}  // namespace engine::act
