/// What the pop-ups of the lobby's activities share. Each has its prose in its panel's picture, with gaps
/// for the numbers, and one button besides the cross.
#pragma once

#include "ui/Ui.h"

namespace cardhall {

class ActivityPopup : public Popup {
protected:
    static constexpr int kCloseTag = 223, kActionTag = 224;
    static constexpr Color kPaleYellow{251, 255, 187};
    static constexpr RequestStyle kSlowPoll{.pollInterval = 0.3f};
    /// The `ret` when there is nothing to collect or no draw left.
    static constexpr int kNothingLeft = 302;

    ActivityPopup(const PopupStyle& style, std::string_view name)
        : Popup(style, fmt::format("MyRes/Common/Activity/activity-{}-bg.png", name)) {}

    /// The dates that the configuration has under `event` + "_begin" and "_end", `inset` from the top right.
    void addPeriod(std::string_view event, Point inset, float fontSize) {
        const auto date = [event](std::string_view which) {
            return Utils::getCurrentTime3(gameConfig()[fmt::format("{}_{}", event, which)].asString());
        };
        panel().add<Label>({.at = Point(panel().width(), panel().height()) - inset, .anchor = kTopRight},
                           fmt::format("活动时间:{}~{}", date("begin"), date("end")), fontSize, kPaleYellow);
    }
};

}  // namespace cardhall
