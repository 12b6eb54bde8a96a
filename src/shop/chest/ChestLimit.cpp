/*
 * Lists the gold and count limits of the VIP levels in a scrolling table, each row asking
 * ChestRules for its own level.
 */
#include "shop/chest/ChestLimit.h"

#include "shop/ShopParts.h"
#include "shop/chest/ChestRules.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag { kTitle = 9, kClose = 22 };

// Levels 0 to 18, the row index being the level itself; row 0 gets limits of 0.
constexpr int kLevels = 19;

void fillRow(Node& row, int level) {
    addLine(row, {20, 30}, fmt::format("VIP{:2}单个宝箱额度：", level), 28);
    addLine(row, {280, 30}, Utils::toNum0(ChestRules::goldLimit(level)), 28);
    addLine(row, {480, 30}, "宝箱个数：", 28);
    addLine(row, {640, 30}, Utils::toNum0(ChestRules::countLimit(level)), 28);
}

}  // namespace

ChestLimit::ChestLimit() : Popup(kStyle, commonPicture("bg3.png")) {
    addTitle("chest-limit-tip.png", kTitle);
    panel().add<TableView>({.at = {45, 30}}, Size(720, 420),
                           TableSource{[] { return kLevels; }, [](int) { return Size(710, 60); }, fillRow},
                           Flow::TopDown, kMenuPriority);
    addCloseButton(kClose);
}

}  // namespace cardhall
