/*
 * Fills a page from a table of tasks, taking the words from the table and the numbers from the
 * server's data. The key of a task leads to its figures and to its status, and is also what a
 * claim sends.
 */
#include "profile/tasks/TaskList.h"

namespace cardhall {

TaskList::TaskList(const TaskTable& tasks, Json::Value& info, CommonTip& effects)
    : TaskPage(info, effects), tasks_(tasks) {
    showRows(static_cast<int>(tasks.tasks.size()));
}

void TaskList::fillRow(Node& row, int index) {
    const TaskText& task = tasks_.tasks[index];
    // Rows count from 0 and keys from 1. The number is also the button's tag, so kxCallback
    // receives it unchanged.
    const int number = index + 1;
    const JsonView info = info_;
    const JsonView config = info["task_config"][keyOf(number)];
    const int target = config[0].asInt(), progress = config[1].asInt(), reward = config[2].asInt();

    // The description is known only at run time, hence fmt::runtime. One without a placeholder
    // works too, since fmt ignores surplus arguments.
    addTexts(row, std::string(task.title), fmt::format(fmt::runtime(task.description), target),
             fmt::format("奖励：{}金币", reward), tasks_.rewardX);
    if (task.hasTarget())
        row.add<Label>({.at = {830, 70}}, fmt::format("{}/{}", progress, target), tasks_.progressFontSize,
                       kBrown);
    addStatus(row, static_cast<Status>(info[keyOf(number)].asInt()), number);
}

void TaskList::kxCallback(int number) {
    awaitClaim(api().doTaskGet(keyOf(number)), [this, number](JsonView data) {
        effects_.showMoneyLight(data["give_money"].asInt());
        effects_.startCoin(4);
        // awaitClaim redraws after this, so the button gives way to the claimed mark.
        info_[keyOf(number)] = static_cast<int>(Status::Claimed);
    });
}

}  // namespace cardhall
