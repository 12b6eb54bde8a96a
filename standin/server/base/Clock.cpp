/*
 * Keeps timers in a map sorted by due time and then by id, and hands their tasks to the step
 * runner as they fall due. A task that is running stays visible through firing_, so that a step
 * can record its own timer and have it set again if the step is undone. Timer wraps one such id
 * and cancels the old one whenever it takes another.
 */
#include "server/base/Clock.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <utility>

namespace standin {
namespace {

constexpr std::time_t kSecondsPerDay = std::time_t{24} * 60 * 60;
constexpr Duration kShortestPeriod = 1ms;

}  // namespace

Clock::Clock(bool manual, std::optional<std::time_t> start, StepRunner step)
    : manual_(manual), start_(start), step_(std::move(step)) {
    // Without a start, now() would follow the machine and ignore the manual time.
    if (manual && !start) start_ = std::time(nullptr);
}

Duration Clock::elapsed() const {
    return manual_ ? manualTime_ : std::chrono::steady_clock::now() - started_;
}

std::time_t Clock::now() const {
    return start_ ? *start_ + elapsed() / 1s : std::time(nullptr);
}

std::tm Clock::localTime() const {
    return fmt::localtime(now());
}

int Clock::today() const {
    const std::time_t time = now();
    // The offset moves the change of day to local midnight: at eight hours ahead of UTC, a new
    // number begins at 16:00 UTC.
    return static_cast<int>((time + fmt::localtime(time).tm_gmtoff) / kSecondsPerDay);
}

std::string Clock::format(std::time_t time, const char* pattern) {
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", pattern)), fmt::localtime(time));
}

Clock::TimerId Clock::after(Duration delay, Task task) {
    return add(std::max(delay, Duration::zero()), {std::move(task), Duration::zero()});
}

Clock::TimerId Clock::every(Duration period, Task task) {
    // A period of zero marks a timer that fires once, so a repeating one must stay above it.
    period = std::max(period, kShortestPeriod);
    return add(period, {std::move(task), period});
}

Clock::TimerId Clock::add(Duration delay, Entry entry) {
    // Ids only grow, which puts timers with the same due time in the order they were set.
    timers_.emplace(std::pair(elapsed() + delay, ++lastId_), std::move(entry));
    return lastId_;
}

void Clock::cancel(TimerId id) {
    const auto timer = std::find_if(timers_.begin(), timers_.end(),
                                    [id](const auto& other) { return other.first.second == id; });
    // The task may own other timers, so it is destroyed only once the map is in order again.
    if (timer != timers_.end()) timers_.extract(timer);
}

std::optional<Clock::Pending> Clock::pending(TimerId id) const {
    // A timer that fires once has left the map by the time its task runs. A repeating one is back
    // in it already, with its next due time.
    if (firing_ && firing_->id == id && firing_->entry->period == Duration::zero())
        return Pending{firing_->due, *firing_->entry};
    const auto timer = std::ranges::find(timers_, id, [](const auto& other) { return other.first.second; });
    if (timer == timers_.end()) return std::nullopt;
    return Pending{timer->first.first, timer->second};
}

Clock::TimerId Clock::restore(const Pending& pending, Duration earliest) {
    // With a due time of 10 s, 12 s elapsed and an earliest of 1 s, the timer is set for 13 s. It
    // gets a new id.
    return add(std::max(pending.due - elapsed(), earliest), pending.entry);
}

std::optional<Duration> Clock::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first;
}

void Clock::runUntil(Duration time) {
    while (!timers_.empty() && *nextDue() <= time) {
        const auto timer = timers_.extract(timers_.begin());
        const auto [due, id] = timer.key();
        const Entry& entry = timer.mapped();
        manualTime_ = due;
        // Set again before the task runs, so that the task can cancel it. Counting from the due
        // time rather than the present keeps the period from drifting.
        if (entry.period != Duration::zero()) timers_.emplace(std::pair(due + entry.period, id), entry);
        firing_ = Firing{id, due, &entry};
        step_(entry.task);
        firing_.reset();
    }
    manualTime_ = time;
}

void Timer::restore(const std::optional<Clock::Pending>& pending, Duration earliest) {
    replace(pending ? clock_.restore(*pending, earliest) : 0);
}

Task Timer::withFirst(Task task) const {
    if (!first_) return task;
    // The first task is captured by value, so the result does not depend on the Timer object.
    return [first = first_, task = std::move(task)] {
        first();
        task();
    };
}

void Timer::replace(Clock::TimerId id) {
    if (const Clock::TimerId before = std::exchange(id_, id)) clock_.cancel(before);
}

}  // namespace standin
