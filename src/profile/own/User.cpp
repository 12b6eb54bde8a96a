/*
 * Shows two tabs under a wallet that refreshes itself. makePage builds the page for a tab, and the
 * profile dialog opened from the first page gets the back key before the screen does.
 */
#include "profile/own/User.h"

#include "profile/own/ModifyInfoDialog.h"
#include "profile/own/UserCarport.h"
#include "profile/own/UserInfo.h"
#include "shop/ShopParts.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Page { kInfo = 1, kCars };

}  // namespace

User::User() {
    model().musicScene = true;
    addTabs({{kInfo, "user-info", 133}, {kCars, "user-carport", 337}});
    addWallet().refreshEvery(kWalletRefreshSeconds);
    showTab(kInfo);
}

std::unique_ptr<Node> User::makePage(int tab) {
    if (tab == kInfo) return std::make_unique<UserInfo>();
    return std::make_unique<UserCarport>();
}

bool User::onBackKey() {
    // If the dialog was dismissed, the screen's own handling is skipped.
    return ModifyInfoDialog::stopModifyInfoDialog() || TabbedScreen::onBackKey();
}

}  // namespace cardhall
