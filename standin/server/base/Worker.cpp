/*
 * Shares its threads among lanes of jobs. enqueue() files a job under its lane, and serve(), the
 * loop of each thread, takes one job from the first lane in turns_ and sends that lane to the back
 * if it has more.
 */
#include "server/base/Worker.h"

namespace standin {

Worker::Worker(StepPoster post, int threads) : post_(std::move(post)) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wanted_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Worker::enqueue(const std::string& lane, Task job) {
    {
        const std::lock_guard lock(mutex_);
        std::deque<Task>& jobs = lanes_[lane];
        // A lane stands in turns_ once while it has jobs, so a later job does not add it again.
        if (jobs.empty()) turns_.push_back(lane);
        jobs.push_back(std::move(job));
    }
    wanted_.notify_one();
}

void Worker::serve() {
    for (;;) {
        Task job;
        {
            std::unique_lock lock(mutex_);
            wanted_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
            // Stopping alone does not end the loop: the jobs still queued are run first.
            if (turns_.empty()) return;
            const std::string lane = std::move(turns_.front());
            turns_.pop_front();
            const auto jobs = lanes_.find(lane);
            job = std::move(jobs->second.front());
            jobs->second.pop_front();
            if (jobs->second.empty()) {
                lanes_.erase(jobs);
            } else {
                turns_.push_back(lane);
            }
        }
        job();
    }
}

}  // namespace standin
