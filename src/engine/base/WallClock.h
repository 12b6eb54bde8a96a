/// The time of day, which a test can replace.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>

#include "engine/base/Singleton.h"

namespace engine {

// Answers both questions for the time from one replaceable function, the system clock at first, so
// now() and seconds() agree on the source. replace() must be given a callable function: with an
// empty one, now() throws.
class WallClock : public Singleton<WallClock> {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint now() const { return source_(); }
    std::time_t seconds() const { return std::chrono::system_clock::to_time_t(now()); }

    void replace(std::function<TimePoint()> source) { source_ = std::move(source); }

private:
    std::function<TimePoint()> source_ = std::chrono::system_clock::now;
};

inline WallClock& wallClock() {
    return WallClock::getInstance();
}

}  // namespace engine
