/*
 * Shows the applicants for the bank and lets the player apply or withdraw. Both buttons only send
 * a request; the window changes when updateBankerList() is called after the state's queue has
 * changed. A player short of gold is led from applying to the purchase windows instead.
 */
#include "banker/panels/BankerList.h"

#include <algorithm>

#include "banker/BankerProtocol.h"
#include "engine/widgets/TableView.h"
#include "ui/Ui.h"
#include "ui/shapes/DiamondPayment.h"

namespace cardhall {
namespace {

enum Tag { kApply = 200, kWithdraw = 201, kTable = 1111 };

constexpr Size kRowSize{440, 35};

void fillRow(Node& row, const BankerPlayerModel& player) {
    row.add<Label>({.at = {20, 15}, .anchor = kLeft}, fmt::format("{}、", player.queueIndex), 24);
    row.add<Label>({.at = {80, 15}, .anchor = kLeft}, player.name, 24);
    row.add<Label>({.at = {280, 15}, .anchor = kLeft}, Utils::toNum(player.money), 24);
}

}  // namespace

BankerList::BankerList(const BankerGame& game)
    : Popup({.tag = game.tags.queue, .dim = 0, .slide = Slide::FromLeft, .closesOnOutsideTap = true},
            "wanren-up-bg.png"),
      game_(game),
      room_(game.state()) {
    panel().setAnchor(kLeft);
    panel().setPosition({0, height() / 2});
    // Both buttons share one spot, and updateBankerList() shows at most one of them. They must
    // exist before it runs, as it looks them up by tag unchecked.
    addButton(panel(), {.at = {430, 40}, .anchor = kRight, .tag = kApply}, "wanren-up",
              {this, &BankerList::apply});
    addButton(panel(), {.at = {430, 40}, .anchor = kRight, .tag = kWithdraw}, "wanren-down",
              {this, [this] { game_.send(JPacket(BankerCmd::CLIENT_DOWN_REQ)); }});
    panel().add<Label>({.at = {170, 60}, .anchor = kLeft}, Utils::toNum(room_.up_money), 24, kBrown);
    panel().add<Label>({.at = {170, 26}, .anchor = kLeft}, Utils::toNum(room_.down_money), 24, kBrown);
    updateBankerList();
}

void BankerList::updateBankerList() {
    const auto& queue = room_.bankerQueue;
    // The count and the rows are captured by value, so the table stays consistent with itself if
    // the state's queue changes while it is open.
    const TableSource rows{.count = [count = static_cast<int>(queue.size())] { return count; },
                           .cellSize = [](int) { return kRowSize; },
                           .fill = [queue](Node& row, int index) { fillRow(row, queue[index]); }};
    panel().replace<TableView>({.at = {0, 90}, .tag = kTable}, Size(kRowSize.width, 300), rows, Flow::TopDown,
                               kMenuPriority);

    // An entry with uid 0 never counts as the player.
    const bool waiting = std::ranges::any_of(
        queue, [](const auto& entry) { return entry.uid != 0 && model().isMyself(entry.uid); });
    panel().child(kWithdraw)->setVisible(waiting);
    // The current banker, when not queued, sees neither button.
    panel().child(kApply)->setVisible(!waiting && !model().isMyself(room_.currentBanker.uid));
}

void BankerList::apply() {
    // With enough gold the window stays open to show the coming queue. Otherwise it closes first,
    // and a player with at least 1 rmb gets the gold tab, others the diamond tab.
    if (model().money >= game_.setting("up_money")) return game_.send(JPacket(BankerCmd::CLIENT_UP_REQ));
    close();
    if (model().rmb >= 1) return game_.openQuickBuy(QuickBuy::Tab::Gold);
    model().payPos = game_.payPositions.queue;
    GameToast::showGameToast("您金币不足，请充值！");
    game_.openQuickBuy(QuickBuy::Tab::Diamonds);
}

void BankerList::addMoneyCallback2(int answer) const {
    if (answer == 1) payForDiamonds(game_.setting("fast_buy"));
}

}  // namespace cardhall
