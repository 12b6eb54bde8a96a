/*
 * Plays timelines by turning each step into a start mark and an end mark and passing the marks as
 * time reaches them. A frame collects the due marks of the playing runs, sorts them together so
 * that steps on different nodes fire in time order, and then shows the progress of the steps under
 * way. Callbacks may stop runs or add new ones, so each run is asked again before it is used.
 */
#include "engine/scene/ActionRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Nine frames must make 0.3 s, though neither number is exact.
constexpr double kTolerance = 1e-4;

}  // namespace

ActionRun::ActionRun(Node& node, Action action) : node_(node), action_(std::move(action)) {
    for (std::size_t i = 0; i < action_.steps.size(); ++i) {
        const Action::Step& step = action_.steps[i];
        marks_.push_back({step.start, i, true});
        marks_.push_back({step.start + step.duration, i, false});
    }
    // Stable, so a step of no length starts before it ends, and where one step ends at 0.5 and the
    // next begins there, the end comes first.
    std::ranges::stable_sort(marks_, {}, &Mark::time);
}

bool ActionRun::isPlaying() const {
    // The flag is tested first because a stopped run can stay in the runner's list after its node
    // is destroyed.
    return !stopped_ && node_.isOnStage();
}

void ActionRun::pass(const Mark& mark) {
    if (mark.starts) {
        if (auto update = action_.steps[mark.step].begin(node_)) underWay_.emplace_back(mark.step, update);
        return;
    }
    const auto ended = std::ranges::find(underWay_, mark.step, [](const auto& entry) { return entry.first; });
    if (ended == underWay_.end()) return;
    // The step is gone before showProgress() runs, so its final 1 is given here.
    ended->second(1);
    underWay_.erase(ended);
}

void ActionRun::showProgress() {
    for (const auto& [index, update] : underWay_) {
        const Action::Step& step = action_.steps[index];
        update(static_cast<float>(std::clamp((time_ - step.start) / step.duration, 0.0, 1.0)));
    }
    if (!action_.loopStart && time_ + kTolerance >= action_.duration) stopped_ = true;
}

void ActionRunner::collectDue(ActionRun& run, float seconds, std::vector<Due>& due) {
    const Action& action = run.action_;
    run.time_ += seconds;
    for (;;) {
        for (; run.nextMark_ < run.marks_.size(); ++run.nextMark_) {
            const ActionRun::Mark& mark = run.marks_[run.nextMark_];
            if (mark.time > run.time_ + kTolerance) return;
            // Rounded, so that marks meant for one instant keep the order in which they were written.
            due.push_back({std::round((run.time_ - mark.time) / kTolerance), &run, mark});
        }
        if (!action.loopStart || run.time_ + kTolerance < action.duration) return;
        // The overshoot is kept: with a duration of 2 and a loop start of 0.5, time 2.1 becomes
        // 0.6.
        run.time_ -= action.duration - *action.loopStart;
        std::erase_if(run.marks_, [&](const auto& mark) { return !action.steps[mark.step].repeats; });
        run.nextMark_ = 0;
    }
}

void ActionRunner::advance(float seconds) {
    // Actions started during this frame are appended, and begin with the next one.
    std::vector<ActionRun*> playing;
    std::vector<Due> due;
    for (const auto& run : runs_) {
        if (!run->isPlaying()) continue;
        playing.push_back(run.get());
        collectDue(*run, seconds, due);
    }

    std::ranges::stable_sort(due, std::greater(), &Due::lateness);
    for (const Due& next : due) {
        if (next.run->isPlaying()) next.run->pass(next.mark);
    }
    for (ActionRun* run : playing) {
        if (run->isPlaying()) run->showProgress();
    }
    // The lists above hold bare pointers to the runs, so finished ones are let go only now.
    std::erase_if(runs_, [](const auto& run) { return run->isOver(); });
}

}  // namespace engine
