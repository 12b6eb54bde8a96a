/*
 * Sets up the two tabs and the wallet of the prize exchange, and opens on the prizes.
 */
#include "shop/prizes/RewardShopScene.h"

#include "shop/ShopParts.h"
#include "shop/prizes/RewardShop.h"
#include "shop/prizes/ShopLogs.h"
#include "shop/prizes/ShopRewardDialog.h"

namespace cardhall {
namespace {

enum Page { kPrizes = 1, kExchanges = 2 };

}  // namespace

RewardShopScene::RewardShopScene() {
    pictures().loadSheet("MyRes/Shop/shop.plist");
    addTabs({{kPrizes, "shop-reward", 133}, {kExchanges, "shop-rewardlog", 337}});
    addWallet().refreshEvery(kWalletRefreshSeconds);
    showTab(kPrizes);
}

std::unique_ptr<Node> RewardShopScene::makePage(int tab) {
    if (tab == kPrizes) return std::make_unique<RewardShop>();
    // Any tab but kPrizes ends here, so a third one would need its own branch.
    return std::make_unique<RewardLogShop>();
}

bool RewardShopScene::onBackKey() {
    // Back closes an open prize dialog first, and leaves the screen only when there was none to
    // stop.
    if (!ShopRewardDialog::stopShopRewardDialog()) leave();
    return true;
}

}  // namespace cardhall
