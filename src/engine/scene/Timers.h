/// Steps that the frame clock calls. Every node has them; anything else gets them by deriving from Timers.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

inline constexpr float kFrameInterval = 1.0f / 30;
inline constexpr float kEveryFrame = 0;

/// A schedule first fires after one interval, at most once a frame, and carries its remainder. It ends
/// with its owner. A step is a member function taking nothing, or the seconds since its last call.
class Timers : public Mortal {
public:
    /// Scheduling a step again only changes its interval.
    template <class T, class... Seconds>
    void schedule(void (T::*step)(Seconds...), float interval = kEveryFrame) {
        add(keyOf(step), interval, StepRepeats::Yes, bind(step));
    }

    template <class T, class... Seconds>
    void scheduleOnce(void (T::*step)(Seconds...), float delay) {
        add(keyOf(step), delay, StepRepeats::No, bind(step));
    }

    template <class T, class... Seconds>
    void unschedule(void (T::*step)(Seconds...)) {
        cancel(keyOf(step));
    }

    template <class T, class... Seconds>
    bool isScheduled(void (T::*step)(Seconds...)) const {
        return find(keyOf(step)) != nullptr;
    }

    /// Nameless schedules, which only unscheduleAll() or the owner's end stops.
    void every(float interval, std::function<void()> step);
    void after(float delay, std::function<void()> step);

    void unscheduleAll();

    /// Moves every schedule on by one frame; the director's job.
    static void advanceAll(float seconds);

protected:
    Timers() = default;
    ~Timers();

    void holdTimers(bool held) { held_ = held; }

private:
    friend struct Scheduler;
    struct ScheduledStep;
    enum class StepRepeats { No, Yes };
    using StepKey = std::array<char, sizeof(void (Timers::*)())>;

    template <class Member>
    static StepKey keyOf(Member member) {
        static_assert(sizeof member == sizeof(StepKey));
        StepKey key;
        std::memcpy(key.data(), &member, sizeof key);
        return key;
    }

    template <class T, class... Seconds>
    std::function<void(float)> bind(void (T::*step)(Seconds...)) {
        return [self = static_cast<T*>(this), step]([[maybe_unused]] float seconds) {
            (self->*step)(static_cast<Seconds>(seconds)...);
        };
    }

    void add(const StepKey& key, float interval, StepRepeats repeat, std::function<void(float)> step);
    void cancel(const StepKey& key);
    ScheduledStep* find(const StepKey& key) const;

    std::vector<std::shared_ptr<ScheduledStep>> entries_;
    bool held_ = false;
};

}  // namespace engine
