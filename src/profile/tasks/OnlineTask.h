/// The four times of day at which the God of Wealth gives gold.
#pragma once

#include "profile/tasks/TaskPage.h"

namespace cardhall {

class OnlineTask : public TaskPage {
public:
    OnlineTask(Json::Value& info, CommonTip& effects);

private:
    JsonView slotAt(int index) const { return JsonView(info_)["caishen_config"][index]; }
    static Status statusOf(JsonView slot);
    void fillRow(Node& row, int index) override;
    void kxCallback(int index) override;
    void showGodOfWealth(int gift);
};

}  // namespace cardhall
