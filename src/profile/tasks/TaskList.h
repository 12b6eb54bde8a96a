/// The one-time tasks or the daily ones.
#pragma once

#include "profile/tasks/TaskPage.h"
#include "profile/tasks/TaskTables.h"

namespace cardhall {

class TaskList : public TaskPage {
public:
    TaskList(const TaskTable& tasks, Json::Value& info, CommonTip& effects);

private:
    // Numbers count from 1, so the first task's key is the prefix followed by 1.
    std::string keyOf(int number) const { return fmt::format("{}{}", tasks_.keyPrefix, number); }
    void fillRow(Node& row, int index) override;
    void kxCallback(int number) override;

    // Kept by reference, so the table has to outlive the page.
    const TaskTable& tasks_;
};

}  // namespace cardhall
