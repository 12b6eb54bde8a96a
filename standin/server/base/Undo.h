/// What a step has changed beside the database, to be put back when the step is undone.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "server/base/Clock.h"

namespace standin {

class Undo {
public:
    /// The first time in a step that `owner` asks, `keep` is called, and the task that it returns runs if the
    /// step is undone, after the database has been, and before the tasks of those who asked earlier.
    void keep(const void* owner, const std::function<Task()>& keep) {
        if (std::ranges::find(restores_, owner, &Restore::first) == restores_.end())
            restores_.emplace_back(owner, keep());
    }
    /// For an owner that goes away during the step.
    void forget(const void* owner) {
        std::erase_if(restores_, [owner](const Restore& kept) { return kept.first == owner; });
    }

    /// At the end of each step.
    void end(bool committed) {
        auto restores = std::exchange(restores_, {});
        if (committed) return;
        std::for_each(restores.rbegin(), restores.rend(), [](const Restore& restore) { restore.second(); });
    }

private:
    using Restore = std::pair<const void*, Task>;
    std::vector<Restore> restores_;
};

}  // namespace standin
