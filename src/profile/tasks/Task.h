/// The tasks screen: one-time tasks, daily tasks and the God of Wealth.
#pragma once

#include <json/value.h>

#include <optional>

#include "ui/effects/CommonTip.h"
#include "ui/shapes/TabbedScreen.h"

namespace cardhall {

class Task : public TabbedScreen {
public:
    enum class Page { System = 1, Daily, GodOfWealth };

    explicit Task(Page first);

protected:
    std::unique_ptr<Node> makePage(int tab) override;

private:
    CommonTip& effects_;
    std::optional<Json::Value> info_;  ///< the "data" of a good TaskInfo answer
};

}  // namespace cardhall
