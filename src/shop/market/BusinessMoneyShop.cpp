/*
 * Lists the lots on the market, sorts them on the client and buys one after a question. Loading
 * and buying both end in takeLots, which stores the lots in the server's order and shows them. The
 * base page calls addAction for each row, and the button made there leads to askToBuy and then to
 * buy.
 */
#include "shop/market/BusinessMoneyShop.h"

#include <algorithm>

#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"

namespace cardhall {
namespace {

/// The tags of the buttons over the columns.
enum Heading { kByGold = 11, kBySeller, kByRatio, kByPrice };

constexpr int kFirstCaption = 16, kEmptyNote = 20;

constexpr float kTableYAfterPurchase = -40;

}  // namespace

BusinessMoneyShop::BusinessMoneyShop() : LotPage("金币市场为空", {kFirstCaption, kEmptyNote}) {
    const Look plain("business-white01.png");
    const Look sorting("business-white01.png", "business-white02.png", "business-white02.png");
    // The tags follow the order of the columns, so a heading less kByGold is its column: kByRatio
    // is 13, and 13 - 11 gives column 2.
    for (const Heading heading : {kByGold, kBySeller, kByRatio, kByPrice}) {
        addButton(header(), {.at = kColumns[heading - kByGold].at, .tag = heading},
                  heading == kBySeller ? plain : sorting, {this, &BusinessMoneyShop::sortBy});
    }
    // Qualified, since a virtual call from a constructor cannot reach an override in a further
    // derived class.
    BusinessMoneyShop::toUpdateList();
}

void BusinessMoneyShop::toUpdateList() {
    request(*this, api().doBourseList(), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("查询列表错误");
        takeLots(reply.data(), kTableY);
    });
}

void BusinessMoneyShop::takeLots(JsonView data, float tableY, Captions captions) {
    lots_ = readLots(data);
    // The server's order stands for the order by ratio, so each fresh list starts with that
    // heading selected.
    select(kByRatio);
    showLots(lots_, tableY, captions);
}

void BusinessMoneyShop::sortBy(int heading) {
    // With fewer than two lots there is nothing to reorder, and the selected heading stays as it
    // was.
    if (heading == kBySeller || lots_.size() < 2) return;
    select(heading);
    // Sorting a copy leaves lots_ in the server's order, which is what kByRatio shows again
    // without a request. Lots that compare equal keep that order too.
    std::vector<BourseList> sorted = lots_;
    if (heading != kByRatio)
        std::ranges::stable_sort(sorted, heading == kByGold ? CompLessMoney : CompLessRmb);
    showLots(std::move(sorted));
}

void BusinessMoneyShop::select(int heading) {
    // The selected heading is the disabled one, so it cannot be pressed twice. kBySeller is left
    // out because it does not sort.
    for (const Heading each : {kByGold, kByRatio, kByPrice})
        header().child<KXButton>(each)->setEnabled(each != heading);
}

void BusinessMoneyShop::addAction(Node& row, int index, const BourseList& lot) {
    if (model().isMyself(lot.suid)) return;
    addButton(row, {.at = kActionSpot, .tag = kFirstActionTag + index}, "business-buy",
              {this, [this, lot] { askToBuy(lot); }});
}

void BusinessMoneyShop::askToBuy(const BourseList& lot) {
    // Holds a copy of the id, because the row and its lot may be replaced while the question is
    // open.
    const auto alertCallBack = [this, id = lot.id](int confirmed) {
        if (confirmed) buy(id);
    };
    AlertDialog::startAlertDialog(AlertDialog::Mode::Plain, {this, alertCallBack})
        .setStringCenter(fmt::format("你是否要花费{}个钻石兑换{}的{}的金币吗?", lot.rmb, lot.name,
                                     Utils::toNum0(lot.money)));
}

void BusinessMoneyShop::buy(int id) {
    request(*this, api().doBourseBuy(id), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("购买错误");
        // The captions stay as they were, even over a market that the purchase has emptied.
        takeLots(reply.data(), kTableYAfterPurchase, Captions::Keep);
        model().money = reply.data()["money"].asInt();
        model().rmb = reply.data()["rmb"].asInt();
        GameToast::showGameToast(fmt::format("成功购买{}金币", reply.data()["give_money"].asInt()));
    });
}

}  // namespace cardhall
