/*
 * Puts the exchange list and the recharge list behind two tabs, with the wallet beside them. The
 * first tab opens once the message list request has succeeded; its data is not read here, and a
 * failure shows a toast instead.
 */
#include "social/records/Record.h"

#include "social/records/Logs.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Page { kExchanges = 1, kRecharges = 2 };

}  // namespace

Record::Record() {
    pictures().loadSheet("MyRes/Msg/msg.plist");
    addTabs({{kExchanges, "msg-rewardlog", 133}, {kRecharges, "msg-paylog", 337}});
    addWallet();
    request(*this, api().doMessageList(), [this](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("信息获取错误");
        showTab(kExchanges);
    });
}

std::unique_ptr<Node> Record::makePage(int tab) {
    if (tab == kExchanges) return std::make_unique<RewardLogMsg>();
    return std::make_unique<PayLogMsg>();
}

}  // namespace cardhall
