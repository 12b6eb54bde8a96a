/*
 * Assembles the shop screen from its tabs, the top-up and help buttons and the wallet, then shows
 * the requested tab. makePage turns a tab number into a page, and the back key tries to close the
 * quick-purchase dialog before it leaves the shop.
 */
#include "shop/store/Shop.h"

#include "shop/ShopParts.h"
#include "shop/store/CarShop.h"
#include "shop/store/MoneyShop.h"
#include "shop/store/PropShop.h"
#include "shop/store/ShopHelpDialog.h"
#include "shop/store/ShopVip.h"
#include "ui/dialogs/QuickBuy.h"

namespace cardhall {
namespace {

enum Tag { kTopUp = 30, kHelp = 31 };

}  // namespace

Shop::Shop(Page first) {
    pictures().loadSheet("MyRes/Shop/shop.plist");
    addTabs({{Page::Gold, "shop-money", 133},
             {Page::Props, "shop-prop", 337},
             {Page::Cars, "shop-car", 541},
             {Page::Vip, "shop-vip", 745}});
    // The reference is kept because the wallet is placed by the x of this button's picture, so the
    // button has to exist first.
    const KXButton& topUp =
        addButton(*this, {.at = frame().origin() + Point(1060, 30), .tag = kTopUp}, "shop-pay",
                  {this, [] { QuickBuy::startQuickBuy(QuickBuy::Tab::Diamonds); }});
    addWallet(topUp.pictureBox().x).refreshEvery(kWalletRefreshSeconds);
    addButton(*this, {.at = frame().origin() + Point(1140, 30), .tag = kHelp}, "shop-help",
              {this, ShopHelpDialog::startShopHelpDialog});
    showTab(first);
}

std::unique_ptr<Node> Shop::makePage(int tab) {
    // Tab numbers are the values of Page, from 1 for Gold to 4 for Vip; another number gives null.
    // A new page needs a case here and a tab in the constructor.
    switch (static_cast<Page>(tab)) {
    case Page::Gold: return std::make_unique<MoneyShop>();
    case Page::Props: return std::make_unique<PropShop>();
    case Page::Cars: return std::make_unique<CarShop>();
    case Page::Vip: return std::make_unique<ShopVip>();
    }
    return nullptr;
}

bool Shop::onBackKey() {
    if (!QuickBuy::stopQuickBuy()) leave();
    return true;
}

}  // namespace cardhall
