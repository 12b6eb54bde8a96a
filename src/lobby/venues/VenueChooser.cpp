/*
 * Compares the player's gold with a venue's limits, then leads to a table or offers a purchase.
 * `goTalbe()` tests one level, while `goFitTable()` lets `Utils::getFitTable()` pick. Both pass
 * the venue to `PreRoom` through the model's `venueIndex`, which must be set before that scene is
 * shown. The dialog's answer comes back to one of the two callbacks.
 */
#include "lobby/venues/VenueChooser.h"

#include "lobby/PreRoom.h"
#include "minigames/slot/SlotMachine.h"
#include "minigames/wheel/Lottery.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/shapes/DiamondPayment.h"

namespace cardhall {

void VenueChooser::goTalbe(int level) {
    // Kept for `price()`, which picks the purchase by level when the offer is worded and again
    // when it is paid.
    chosen_ = level;
    GameModel& me = model();
    const JsonView venue = gameConfig()["venues"][level];
    // Zero means no upper limit; gold equal to the maximum is still admitted.
    const int most = venue["max_money"].asInt();
    if (me.money < venue["min_money"].asInt()) {
        if (me.rmb > 0) {
            QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
        } else {
            // Without a `payPos` in the style, the model keeps the one it has.
            me.payPos = style_.payPos.value_or(me.payPos);
            offerGold(style_.forLevel, false, {this, &VenueChooser::addMoneyCallback2});
        }
    } else if (most != 0 && me.money > most) {
        GameToast::showGameToast("金币超过该场次上限，系统分配适合场次");
        goFitTable();
    } else {
        me.venueIndex = level;
        director().show<PreRoom>();
    }
}

void VenueChooser::goFitTable() {
    Utils::getFitTable();
    // `getFitTable()` leaves its choice in the model, with `kNoVenue` when no venue fits.
    if (model().venueIndex != GameModel::kNoVenue) {
        director().show<PreRoom>();
    } else if (model().rmb > 0) {
        QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
    } else {
        offerGold(style_.forQuickStart, style_.forQuickStart == OfferStyle::Wording::Long,
                  {this, &VenueChooser::addMoneyCallback1});
    }
}

void VenueChooser::offerGold(OfferStyle::Wording wording, bool plainDialog, Selector answer) const {
    const auto mode = plainDialog ? AlertDialog::Mode::Plain : AlertDialog::Mode::GoldShortOrQuickStart;
    auto& dialog = AlertDialog::startAlertDialog(mode, std::move(answer));
    // The 64-bit product keeps a large price from overflowing; a price of 6 offers 60000 gold.
    const auto offer = fmt::format("您金币或者钻石不足，是否花{}元购买{}金币继续游戏", price(),
                                   std::int64_t{price()} * 10000);
    const auto help = "如支付遇到问题，请拨打客服电话：" + gameConfig()["tel_number"].asString();
    if (wording == OfferStyle::Wording::Short)
        return dialog.setTitleContent1Content2("金币不足", offer + "？", help + "。");
    dialog.setString(offer + "，目前充值比例1元=1钻石=10000金币，" + help +
                     "，此次为短信支付，如选择其他支付方式请移步商城，取消不扣费，是否确认购买？");
}

void VenueChooser::addMoneyCallback1(int answer) const {
    if (answer == 1) payForDiamonds(price());
}

void VenueChooser::addMoneyCallback2(int answer) {
    // Here 0 leads to quick start instead of ending the matter; 1 pays, and other answers do
    // nothing.
    if (answer == 0) return goFitTable();
    addMoneyCallback1(answer);
}

void enterPrizeWheel() {
    // Closed at exactly 0; any other value lets the player in.
    if (gameConfig()["lottery_isopen"].asInt() == 0) return sayVenueIsClosed();
    Lottery::scene();
}

void enterSlotMachine() {
    if (gameConfig()["slot_isopen"].asInt() == 0) return sayVenueIsClosed();
    SlotMachine::scene();
}

void sayVenueIsClosed() {
    GameToast::showGameToast("该场次还没有开放");
}

}  // namespace cardhall
