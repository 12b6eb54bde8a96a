/*
 * Shows two or three task tabs, depending on the channel. The screen opens at once, but its pages
 * stay empty until the task data arrives and is copied into info_. Pages work on that copy by
 * reference, so a claim noted by one page is still there when its tab is built again.
 */
#include "profile/tasks/Task.h"

#include "profile/tasks/OnlineTask.h"
#include "profile/tasks/TaskList.h"
#include "ui/Ui.h"

namespace cardhall {

Task::Task(Page first) : effects_(add<CommonTip>({.z = CommonTip::kZ})) {
    pictures().loadSheet("MyRes/Task/task.plist");
    if (model().isDefaultChannel()) {
        // This channel has no System tab, so a wish for it leads to Daily.
        if (first == Page::System) first = Page::Daily;
        addTabs({{Page::Daily, "task-daily", 133}, {Page::GodOfWealth, "task-online", 337}});
    } else {
        addTabs({{Page::System, "task-sys", 133},
                 {Page::Daily, "task-daily", 337},
                 {Page::GodOfWealth, "task-online", 541}});
    }
    addWallet().refreshEvery(0.2f);
    showTab(first);
    request(*this, api().doTaskInfo(), [this, first](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("任务信息获取错误");
        info_ = reply.data().value();
        // The first showTab found no info_ and got no page; this one builds it.
        showTab(first);
    });
}

std::unique_ptr<Node> Task::makePage(int tab) {
    if (!info_) return nullptr;
    switch (static_cast<Page>(tab)) {
    case Page::System: return std::make_unique<TaskList>(kSysTasks, *info_, effects_);
    case Page::Daily: return std::make_unique<TaskList>(kDailyTasks, *info_, effects_);
    case Page::GodOfWealth: return std::make_unique<OnlineTask>(*info_, effects_);
    }
    return nullptr;
}

}  // namespace cardhall
