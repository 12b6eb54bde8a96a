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
        add(keyOf(step), interval, Repeat::Yes, bind(step));
    }

    template <class T, class... Seconds>
    void scheduleOnce(void (T::*step)(Seconds...), float delay) {
        add(keyOf(step), delay, Repeat::No, bind(step));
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
    struct Entry;
    enum class Repeat { No, Yes };
    using Key = std::array<char, sizeof(void (Timers::*)())>;

    template <class Member>
    static Key keyOf(Member member) {
        static_assert(sizeof member == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &member, sizeof key);
        return key;
    }

    template <class T, class... Seconds>
    std::function<void(float)> bind(void (T::*step)(Seconds...)) {
        return [self = static_cast<T*>(this), step]([[maybe_unused]] float seconds) {
            (self->*step)(static_cast<Seconds>(seconds)...);
        };
    }

    void add(const Key& key, float interval, Repeat repeat, std::function<void(float)> step);
    void cancel(const Key& key);
    Entry* find(const Key& key) const;

    std::vector<std::shared_ptr<Entry>> entries_;
    bool held_ = false;
};

}  // namespace engine
