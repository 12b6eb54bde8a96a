/*
 * Keeps one global list of schedules, which advanceAll() walks once a frame, while each owner
 * holds shared pointers to its own. A schedule ends when its owner pointer becomes null, and is
 * dropped from the lists later. A step may therefore cancel schedules, or add new ones, while the
 * walk is running.
 */
#include "engine/scene/Timers.h"

#include <cmath>

#include "engine/base/Singleton.h"

namespace engine {

struct Timers::ScheduledStep {
    /// Three frames must make 0.1 s, though neither number is exact.
    static constexpr double kTolerance = 1e-4;

    void advance(float seconds) {
        // A held owner's schedules gather no time, so they resume with the wait they had left.
        if (!owner || owner->held_) return;
        waited += seconds;
        sinceCall += seconds;
        if (waited + kTolerance < interval) return;
        // Keeps the remainder, so the average rate holds when frames don't divide the interval.
        // With 0.05 s and frames of 1/30 s, the second frame fires with about 0.0167 s left over,
        // and the third fires again.
        waited = interval > 0 ? std::fmod(waited + kTolerance, interval) - kTolerance : 0;
        // Ended before the call, so that the step can schedule itself again and get a fresh entry.
        if (repeat == StepRepeats::No) owner = nullptr;
        step(std::exchange(sinceCall, 0.0f));
    }

    Timers* owner;  ///< null once the schedule has ended
    StepKey key;
    double interval;
    StepRepeats repeat;
    std::function<void(float)> step;
    double waited = 0;
    float sinceCall = 0;
};

/// All schedules, in the order they were made.
struct Scheduler : Singleton<Scheduler> {
    std::vector<std::shared_ptr<Timers::ScheduledStep>> entries;
};

Timers::~Timers() {
    unscheduleAll();
}

void Timers::every(float interval, std::function<void()> step) {
    add({}, interval, StepRepeats::Yes, [step = std::move(step)](float) { step(); });
}

void Timers::after(float delay, std::function<void()> step) {
    add({}, delay, StepRepeats::No, [step = std::move(step)](float) { step(); });
}

void Timers::unscheduleAll() {
    // The global list still shares these entries, so clearing the owner's list doesn't destroy a
    // step that is running.
    for (const auto& entry : entries_) entry->owner = nullptr;
    entries_.clear();
}

void Timers::advanceAll(float seconds) {
    auto& entries = Scheduler::getInstance().entries;
    // Schedules made during the walk are appended, and begin to count with the next frame.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) entries[i]->advance(seconds);
    std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
}

void Timers::add(const StepKey& key, float interval, StepRepeats repeat, std::function<void(float)> step) {
    if (ScheduledStep* existing = key == StepKey{} ? nullptr : find(key)) {
        // The time already waited and the stored step are kept; only the interval and the
        // repetition change.
        existing->interval = interval;
        existing->repeat = repeat;
        return;
    }
    // advanceAll() purges only the global list, so the owner's ended entries are cleared out here.
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
    entries_.push_back(
        std::make_shared<ScheduledStep>(ScheduledStep{this, key, interval, repeat, std::move(step)}));
    Scheduler::getInstance().entries.push_back(entries_.back());
}

void Timers::cancel(const StepKey& key) {
    if (ScheduledStep* entry = find(key)) entry->owner = nullptr;
}

Timers::ScheduledStep* Timers::find(const StepKey& key) const {
    for (const auto& entry : entries_) {
        if (entry->owner && entry->key == key) return entry.get();
    }
    return nullptr;
}

}  // namespace engine
