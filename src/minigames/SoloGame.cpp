#include "minigames/SoloGame.h"

#include "core/Host.h"
#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"

namespace cardhall {
namespace {

enum Tag { kClose = 22, kBack = 40, kRules = 41, kRecharge = 42 };

/// While the scene has a child with this tag, the back key does nothing.
constexpr int kPurchaseInProgress = 781;

}  // namespace

SoloGame::SoloGame(const Setup& setup) {
    host().getWhichScene(setup.name);
    model().venueIndex = GameModel::kSideGameVenue;
    listenForKeys();
    pictures().loadSheet(setup.sheet);

    addBackground(*this, setup.background);
    addHeader(setup);
    effects_ = &add<CommonTip>({.z = CommonTip::kZ});
    effects_->startStar();
}

void SoloGame::addHeader(const Setup& setup) {
    spanWidth(add<Sprite>({.at = {center().x, height()}, .anchor = kTop}, commonPicture("header.png")),
              width());

    // The recharge button comes first, so that the other two lie on top where they overlap it.
    const Point corner{width(), height()};
    const Selector recharge{this, [this] {
                                QuickBuy::startQuickBuy(QuickBuy::Tab::Gold, {this, &SoloGame::updateInfo});
                            }};
    const KXButton* buttons[] = {
        &addButton(*this, {.at = corner + setup.rechargeButton, .tag = kRecharge}, "recharge", recharge),
        &addButton(*this, {.at = corner + Point(-150, -45), .tag = kRules}, "lobby-help",
                   {this, &SoloGame::showRules}),
        &addButton(*this, {.at = corner + setup.backButton, .tag = kBack}, "common-back",
                   {this, &SoloGame::leave}),
    };
    // The wallet's row ends where the first of them begins; the slot machine's recharge button stands in it.
    float end = width();
    for (const KXButton* button : buttons) end = std::min(end, button->pictureBox().x);
    wallet_ = &add<WalletBar>({.at = {0, height() - 45}}, end);
}

bool SoloGame::onBackKey() {
    if (!QuickBuy::stopQuickBuy() && !director().scene().child(kPurchaseInProgress)) leave();
    return true;
}

void SoloGame::leave() const {
    if (const std::string_view reason = reasonToStay(); !reason.empty())
        return GameToast::showGameToast(reason);
    routes().showLobby();
}

RulesDialog::RulesDialog(int tag, std::string_view rules) : Popup({.tag = tag}, commonPicture("bg3.png")) {
    addTitle("help-tip.png");
    panel().add<Label>({.at = {40, panel().height() - 90}, .anchor = kTopLeft}, std::string(rules), 28,
                       kWhite, leftBox(panel().width() - 80));
    addCloseButton(kClose);
}

}  // namespace cardhall
