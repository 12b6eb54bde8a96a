/*
 * Assembles the safe box screen from one fixed tab and two that the server configuration switches
 * on. The numbers in Page lead makePage to the matching page, and the player's own chests are
 * shown first.
 */
#include "shop/chest/Chest.h"

#include "shop/ShopParts.h"
#include "shop/chest/ChestRules.h"
#include "shop/chest/MyChest.h"
#include "shop/chest/RankChest.h"
#include "shop/chest/TransferChest.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Page { kOwnChests = 1, kOpening = 2, kTransfer = 3 };

}  // namespace

Chest::Chest() {
    pictures().loadSheet("MyRes/Chest/chest.plist");
    std::vector<Tab> tabs;
    const auto offer = [&tabs](Page page, const char* look) {
        // Places follow the count so far, 147, 379, 611, so transfer moves up to 379 when opening
        // is off.
        tabs.push_back({page, look, 147.0f + 232 * tabs.size()});
    };
    offer(kOwnChests, "chest-my");
    if (ChestRules::givingAllowed()) offer(kOpening, "chest-rank");
    if (gameConfig()["transfer_isopen"].asInt() == 1) offer(kTransfer, "chest-zhiyuan");
    addTabs(tabs);
    addWallet().refreshEvery(kWalletRefreshSeconds);
    showTab(kOwnChests);
}

std::unique_ptr<Node> Chest::makePage(int tab) {
    switch (tab) {
    case kOwnChests: return std::make_unique<MyChest>();
    case kOpening: return std::make_unique<RankChest>();
    case kTransfer: return std::make_unique<TransferChest>();
    default: return nullptr;
    }
}

}  // namespace cardhall
