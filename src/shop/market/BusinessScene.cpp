#include "shop/market/BusinessScene.h"

#include "shop/ShopParts.h"
#include "shop/market/BusinessMoneyShop.h"
#include "shop/market/BusinessMyShop.h"
#include "shop/market/BusinessSell.h"
#include "shop/market/BusinessSellNumber.h"
#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/shapes/Purse.h"

namespace cardhall {
namespace {

enum Tag { kGold = 11, kSell = 15, kBack = 40, kDiamonds = 111, kMoreGold = 410, kMoreDiamonds = 411 };

constexpr int kPayPosition = 40;
constexpr float kHeaderY = 35;

/// By class, since the drop-down shares its tag with pop-ups of the lobby.
template <class Dialog>
bool closeIfOpen() {
    auto* dialog = Popup::find<Dialog>();
    if (dialog) dialog->close();
    return dialog != nullptr;
}

constexpr bool (*kDialogClosers[])() = {closeIfOpen<AlertDialog>, closeIfOpen<QuickBuy>,
                                        closeIfOpen<BusinessSellNumber>, closeIfOpen<BusinessSell>};

}  // namespace

BusinessScene& BusinessScene::startBusinessScene(Page first) {
    // A market opened over another takes all of that one's dialogs away, or they would lie under it.
    if (closeIfOpen<BusinessScene>()) {
        for (const auto closeDialog : kDialogClosers) closeDialog();
    }
    return open<BusinessScene>(first);
}

void BusinessScene::stopBusinessScene() {
    // The question about a purchase goes too, since only the market could act on its answer. The sell
    // dialog, its drop-down and the quick purchase work on their own and stay; a sale answered later
    // reaches no market.
    if (closeIfOpen<BusinessScene>()) closeIfOpen<AlertDialog>();
}

BusinessScene::BusinessScene(Page first) : Popup(kStyle, "MyRes/Business/business-bg.png") {
    pictures().loadSheet("MyRes/Task/task.plist");
    pictures().loadSheet("MyRes/Business/business.plist");
    addBackground(*this, commonPicture("bg.jpg"));
    addHeader();

    const Rect frame = panel().box();
    addButton(*this, {.at = {frame.right() - 30, frame.top() - 37}, .anchor = kRight, .tag = kBack},
              "common-back", {this, stopBusinessScene}, {68, 66});
    auto& tabs = add<KXTab>({.at = {frame.center().x, frame.top() - 74}, .anchor = kBottom},
                            Size(frame.width, 58), Selector(this, &BusinessScene::tabCallback));
    tabs.addItem("business-moneyshop", {133, 29}, Page::Market);
    tabs.addItem("business-myshop", {337, 29}, Page::OwnLots);
    tabs.setCur(first);
    tabCallback(static_cast<int>(first));
    listenForKeys();
}

void BusinessScene::addHeader() {
    panel().add<Label>({.at = {117, kHeaderY}}, model().name, 28, kYellow);
    const Selector topUp(this, &BusinessScene::topUp);
    addPurse(panel(), {{250, kHeaderY}, "lobby-tip-money.png", kGold, 510, kMoreGold}, topUp);
    addPurse(panel(), {{530, kHeaderY}, "lobby-tip-rmb.png", kDiamonds, 792, kMoreDiamonds}, topUp);
    addButton(panel(), {.at = {900, 34}, .tag = kSell}, "business-sell",
              {this, [this] {
                   BusinessSell::startBusinessSell({this, &BusinessScene::toUpdateList});
               }});
    refreshHeader();
    schedule(&BusinessScene::refreshHeader, 0.2f);
}

void BusinessScene::refreshHeader() {
    panel().child<Label>(kGold)->setText(Utils::toNum(model().money));
    panel().child<Label>(kDiamonds)->setText(std::to_string(model().rmb));
}

void BusinessScene::tabCallback(int tab) {
    if (page_) page_->remove();
    const Place place{.at = {panel().width() / 2, 173}, .anchor = kBottom, .tag = tab};
    switch (static_cast<Page>(tab)) {
    case Page::Market: page_ = &panel().add<BusinessMoneyShop>(place); break;
    case Page::OwnLots: page_ = &panel().add<BusinessMyShop>(place); break;
    }
}

void BusinessScene::toUpdateList() {
    if (page_) page_->toUpdateList();
}

void BusinessScene::topUp(int buttonTag) {
    model().payPos = kPayPosition;
    QuickBuy::startQuickBuy(buttonTag == kMoreGold ? QuickBuy::Tab::Gold : QuickBuy::Tab::Diamonds);
}

/// Closes the market whatever dialog is open over it.
bool BusinessScene::onBackKey() {
    stopBusinessScene();
    return true;
}

}  // namespace cardhall
