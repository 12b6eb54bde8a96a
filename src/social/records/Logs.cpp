/*
 * Lists the player's prize exchanges and recharges, one layer for each. Both constructors send a
 * request and build the list when the answer arrives, so until then the layer has no rows; a
 * failed request leaves it so and shows a toast. Exchanges become four columns under a heading,
 * while a recharge becomes a single line of text, placed according to a Layout that a derived
 * class can supply.
 */
#include "social/records/Logs.h"

#include <fmt/chrono.h>

#include "ui/Ui.h"
#include "ui/shapes/RecordList.h"
#include "ui/shapes/TabbedScreen.h"

namespace cardhall {
namespace {

constexpr const char* kLoadFailed = "兑奖信息获取错误";
constexpr int kPaidInMoney = 1;

struct Exchange {
    std::string name;
    int vouchers;
    std::time_t time;
    int status;
};

const char* statusText(int status) {
    constexpr const char* kTexts[] = {"等待处理", "处理中", "已经发货"};
    // The bounds test guards the array: 0 gives "等待处理", 2 gives "已经发货", and -1 or 3 falls back to
    // "异常".
    return status >= 0 && status < std::ssize(kTexts) ? kTexts[status] : "异常";
}

void fillExchange(Node& row, const Exchange& exchange) {
    row.add<Label>({.at = {50, 15}, .anchor = kLeft}, exchange.name, 26);
    row.add<Label>({.at = {350, 15}}, std::to_string(exchange.vouchers), 26);
    row.add<Label>({.at = {600, 15}}, fmt::format("{:%Y-%m-%d}", fmt::localtime(exchange.time)), 26);
    row.add<Label>({.at = {850, 15}}, statusText(exchange.status), 26);
}

std::string rechargeLine(JsonView record) {
    // Records of another type carry neither date nor sum in their line.
    if (record["type"].asInt() != kPaidInMoney) return "金币";
    const std::time_t time = record["create_time"].asInt();
    return fmt::format("{:%Y-%m-%d %H:%M:%S} 充值{}元", fmt::localtime(time), record["rmb"].asInt());
}

}  // namespace

RewardLogMsg::RewardLogMsg() : Layer(TabbedScreen::kPageSize) {
    float x = 100;
    for (const char* caption : {"奖品名称", "所需奖券", "兑换日期", "处理状态"}) {
        add<Label>({.at = {x, 497}}, caption, 28, kYellow);
        // Captions stand at 100, 350, 600 and 850. The last three match the columns of
        // fillExchange; the names there start from the left at 50.
        x += 250;
    }
    add<Sprite>({.at = {590, 470}}, "MyRes/Shop/line.png");

    request(*this, api().doAwardLog(), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast(kLoadFailed);
        std::vector<Exchange> exchanges;
        for (const JsonView record : reply.data()["awardlogs"]) {
            exchanges.push_back({record["name"].asString(), record["coin"].asInt(),
                                 record["create_time"].asInt(), record["status"].asInt()});
        }
        // Tested before the records are moved into the list below, which is added even when it has
        // no rows.
        if (exchanges.empty()) add<Label>({.at = center()}, "您还没有兑换信息哦", 26);
        addList(*this, {}, {.view = {1180, 470}, .row = {1180, 50}}, std::move(exchanges), fillExchange);
    });
}

PayLogMsg::PayLogMsg()
    : PayLogMsg({.page = TabbedScreen::kPageSize,
                 .view = TabbedScreen::kPageSize,
                 .row = {1180, 50},
                 .fontSize = 26,
                 .line = {50, 25},
                 .emptyNote = TabbedScreen::kPageSize.center()}) {}

PayLogMsg::PayLogMsg(const Layout& layout) : Layer(layout.page) {
    // The layout is captured by value because the answer may come after the constructor's argument
    // is gone. The row filler takes its own copy for the same reason.
    request(*this, api().doPayRecord(), [this, layout](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast(kLoadFailed);
        std::vector<std::string> lines;
        for (const JsonView record : reply.data()["payrecords"]) lines.push_back(rechargeLine(record));
        if (lines.empty()) add<Label>({.at = layout.emptyNote}, "您还没有充值信息哦", layout.fontSize);
        addList(*this, {}, {.view = layout.view, .row = layout.row, .touchPriority = kMenuPriority},
                std::move(lines), [layout](Node& row, const std::string& line) {
                    row.add<Label>({.at = layout.line, .anchor = kLeft}, line, layout.fontSize);
                });
    });
}

}  // namespace cardhall
