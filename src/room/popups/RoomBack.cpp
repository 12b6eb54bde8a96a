/*
 * Offers three buttons that close the menu and report their choice, above a note that switching or
 * leaving during a hand counts as folding.
 */
#include "room/popups/RoomBack.h"

namespace cardhall {

RoomBack::RoomBack(Selector chosen) : Popup(kStyle, commonPicture("bg13.png")) {
    setSelector(std::move(chosen));
    const auto addChoice = [this](int choice, const char* look, float fromMiddle) {
        // The tags are the choices less 10: 11, 12 and 13.
        addButton(panel(), {.at = panel().center() + Point(fromMiddle, 10), .tag = choice - 10}, look,
                  {this, [this, choice] { closeAndReport(choice); }});
    };
    addChoice(kSwitchTable, "room-switch", -210);
    addChoice(kLeave, "room-back", 0);
    addChoice(kCancel, "common-cancel", 210);
    panel().add<Label>({.at = {panel().width() / 2, 40}}, "游戏过程中换桌或返回大厅，当弃牌处理", 24);
}

}  // namespace cardhall
