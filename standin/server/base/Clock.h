/// The server's time and timers. A manual clock moves only when it is advanced.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace standin {

using namespace std::chrono_literals;

using Duration = std::chrono::nanoseconds;
using Task = std::function<void()>;
/// Runs a task as one step of the server: in a transaction, and without letting an exception out.
using StepRunner = std::function<void(const Task&)>;

class Clock {
public:
    /// Never 0.
    using TimerId = std::uint64_t;

    /// Without a `start`, the time of day is the machine's.
    Clock(bool manual, std::optional<std::time_t> start, StepRunner step);

    /// Since the server started.
    Duration elapsed() const;
    /// Seconds since 1970.
    std::time_t now() const;
    std::tm localTime() const;
    /// The number of the local day, for daily limits; tomorrow is today() + 1.
    int today() const;
    /// In local time, with a strftime pattern.
    static std::string format(std::time_t time, const char* pattern = "%Y-%m-%d %H:%M:%S");

    /// Tasks that are due together run in the order they were set.
    TimerId after(Duration delay, Task task);
    TimerId every(Duration period, Task task);
    /// Harmless for a timer that is over, and from inside its own task.
    void cancel(TimerId id);

    // For the server's loop.
    std::optional<Duration> nextDue() const;
    /// Runs the tasks due up to that elapsed time, moving a manual clock from one to the next.
    void runUntil(Duration time);

private:
    struct Entry {
        Task task;
        Duration period;  ///< zero for a timer that fires once
    };

    TimerId add(Duration delay, Entry entry);

    bool manual_;
    std::optional<std::time_t> start_;
    StepRunner step_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Duration manualTime_{};
    TimerId lastId_ = 0;
    std::map<std::pair<Duration, TimerId>, Entry> timers_;
};

/// One pending task at most: setting another, or destroying the timer, cancels it.
class Timer {
public:
    explicit Timer(Clock& clock) : clock_(clock) {}
    ~Timer() { cancel(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void after(Duration delay, Task task) { replace(clock_.after(delay, std::move(task))); }
    void every(Duration period, Task task) { replace(clock_.every(period, std::move(task))); }
    void cancel() { replace(0); }

private:
    void replace(Clock::TimerId id);

    Clock& clock_;
    Clock::TimerId id_ = 0;
};

}  // namespace standin
