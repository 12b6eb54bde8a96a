/// The wording of the fixed tasks. Targets, progress and rewards are the server's.
#pragma once

#include <span>
#include <string_view>

namespace cardhall {

struct TaskText {
    /// A task with a target has a place for it in its description, and shows its progress.
    bool hasTarget() const { return description.find("{}") != std::string_view::npos; }

    std::string_view title;
    std::string_view description;
};

struct TaskTable {
    std::string_view keyPrefix;  ///< of a task's key, which ends in its row's number
    std::span<const TaskText> tasks;
    float rewardX;
    float progressFontSize;
};

extern const TaskTable kSysTasks, kDailyTasks;

}  // namespace cardhall
