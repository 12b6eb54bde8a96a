/// Threads beside the server's for work too slow for it, such as hashing a password. What the work gives
/// comes back to the server thread as a step of its own, so no game's clock waits for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/base/Clock.h"

namespace standin {

/// Runs a task as a step on the server thread. It may be called from any thread.
using StepPoster = std::function<void(Task)>;

/// Used on the server thread, but for its own. Work is given in lanes, such as one for each account, which
/// take turns, so that whoever gives much only waits for their own.
class Worker {
public:
    Worker(StepPoster post, int threads);
    /// Finishes the work that it was given.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Calls `work()` on one of the worker's threads, after what was given before in the same lane, then
    /// `done(result)` on the server's. An exception from `work` is thrown in that step instead, and `done` is
    /// dropped there.
    template <class Work, class Done>
    void give(const std::string& lane, Work work, Done done) {
        ++unfinished_;
        enqueue(lane, [this, work = std::move(work), done = std::function(std::move(done))]() mutable {
            using Result = std::decay_t<std::invoke_result_t<Work&>>;
            // Nothing of `done` stays on this thread, since what it holds belongs to the server's.
            auto taken = std::exchange(done, nullptr);
            std::optional<Result> result;
            try {
                result.emplace(work());
            } catch (...) {
                return post_([this, taken = std::move(taken), error = std::current_exception()] {
                    --unfinished_;
                    std::rethrow_exception(error);
                });
            }
            post_([this, taken = std::move(taken), result = std::move(*result)] {
                --unfinished_;
                taken(result);
            });
        });
    }

    /// In the lane without a name.
    template <class Work, class Done>
    void give(Work work, Done done) {
        give({}, std::move(work), std::move(done));
    }

    /// How much of what it was given has not been done yet.
    int unfinished() const { return unfinished_; }
    int threads() const { return static_cast<int>(threads_.size()); }

private:
    void enqueue(const std::string& lane, Task job);
    void serve();

    StepPoster post_;
    std::mutex mutex_;
    std::condition_variable wanted_;
    std::map<std::string, std::deque<Task>> lanes_;
    /// The lanes that have work, the next to be served first.
    std::deque<std::string> turns_;
    bool stopping_ = false;
    int unfinished_ = 0;  ///< on the server thread
    std::vector<std::thread> threads_;
};

}  // namespace standin
