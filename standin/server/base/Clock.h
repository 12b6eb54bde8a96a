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

    struct Entry {
        Task task;
        Duration period;  ///< zero for a timer that fires once
    };
    struct Pending {
        Duration due;
        Entry entry;
    };
    /// A timer that is set, or whose task is running: what restore() takes to set it again.
    std::optional<Pending> pending(TimerId id) const;
    /// Sets such a timer again, due no sooner than `earliest` from now.
    TimerId restore(const Pending& pending, Duration earliest);

    // For the server's loop.
    std::optional<Duration> nextDue() const;
    /// Runs the tasks due up to that elapsed time, moving a manual clock from one to the next.
    void runUntil(Duration time);

private:
    struct Firing {
        TimerId id;
        Duration due;
        const Entry* entry;
    };

    TimerId add(Duration delay, Entry entry);

    bool manual_;
    std::optional<std::time_t> start_;
    StepRunner step_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Duration manualTime_{};
    TimerId lastId_ = 0;
    std::map<std::pair<Duration, TimerId>, Entry> timers_;
    std::optional<Firing> firing_;
};

/// One pending task at most: setting another, or destroying the timer, cancels it.
class Timer {
public:
    /// `first`, if given, runs in the step of each task, before it.
    explicit Timer(Clock& clock, Task first = {}) : clock_(clock), first_(std::move(first)) {}
    ~Timer() { cancel(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void after(Duration delay, Task task) { replace(clock_.after(delay, withFirst(std::move(task)))); }
    void every(Duration period, Task task) { replace(clock_.every(period, withFirst(std::move(task)))); }
    void cancel() { replace(0); }

    /// Also while its task runs; nothing once it is over.
    std::optional<Clock::Pending> pending() const { return id_ == 0 ? std::nullopt : clock_.pending(id_); }
    /// Puts back what pending() gave, due no sooner than `earliest` from now; with nothing, cancels.
    void restore(const std::optional<Clock::Pending>& pending, Duration earliest);

private:
    Task withFirst(Task task) const;
    void replace(Clock::TimerId id);

    Clock& clock_;
    Task first_;
    Clock::TimerId id_ = 0;
};

}  // namespace standin
