/*
 * Asks for the player's bags as soon as the page is built and draws them when the reply arrives.
 * The reply ends in one of three ways: a toast on failure, a single line of text for an empty
 * list, or a row of titles and a list whose rows `fillRow` draws.
 */
#include "minigames/luckybag/MyLuckybag.h"

#include <fmt/chrono.h>

#include "ui/Ui.h"
#include "ui/shapes/RecordList.h"
#include "ui/shapes/TabbedScreen.h"

namespace cardhall {
namespace {

constexpr int kListTag = 10;

constexpr std::pair<const char*, float> kTitles[] = {
    {"礼包号", 80}, {"金币", 580}, {"7日奖励", 690}, {"14日奖励", 800}, {"状态", 900}, {"日期", 1100},
};
// The x values repeat those of the matching titles above, so a column has to be moved in both
// tables.
constexpr std::pair<const char*, float> kAmounts[] = {{"num", 580}, {"num7", 690}, {"num14", 800}};
constexpr std::array kStatuses{"初始化", "已经分配", "第一次领取", "第二次领取", "第三次领取", "完成领取"};

const char* statusText(int status) {
    // Statuses 0 to 5 have a text; a number outside them leaves the cell blank instead of reading
    // past the array.
    return status >= 0 && status < std::ssize(kStatuses) ? kStatuses[status] : "";
}

void fillRow(Node& row, JsonView bag) {
    const auto write = [&row](float x, Point anchor, std::string text) {
        row.add<Label>({.at = {x, 35}, .anchor = anchor}, std::move(text), 22, kBrown);
    };
    row.add<Sprite>({.at = {590, 35}}, commonPicture("bg17.png"));
    write(30, kLeft, bag["seq"].asString());
    for (const auto& [key, x] : kAmounts) write(x, kCenter, Utils::formatNum1(bag[key].asInt()));
    write(900, kCenter, statusText(bag["status"].asInt()));
    write(1130, kRight, fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time_t{bag["get_time"].asInt()})));
}

}  // namespace

MyLuckybag::MyLuckybag() : Layer(TabbedScreen::kPageSize) {
    request(*this, api().doLuckybagGetList(), std::bind_front(&MyLuckybag::showList, this));
}

void MyLuckybag::showList(const Reply& reply) {
    if (!reply.ok()) return GameToast::showGameToast("获取礼包信息错误");
    if (reply.data().empty()) {
        add<Label>({.at = center()}, "亲您还没有礼包哦", 26);
        return;
    }
    for (const auto& [title, x] : kTitles) add<Label>({.at = {x, 500}}, title, 24, kPaleGold);
    // The list gets its own vector of values, as `reply` is only borrowed for the length of this
    // call.
    std::vector<Json::Value> bags;
    for (const JsonView bag : reply.data()) bags.push_back(bag.value());
    addList(*this, {.tag = kListTag},
            {.view = {1180, 480}, .row = {1180, 70}, .touchPriority = kMenuPriority}, std::move(bags),
            fillRow);
}

}  // namespace cardhall
