/*
 * Sells gold for diamonds on one page and diamonds for money on the other, with the player's
 * balances above both. The dialog owns the tabs and the balances, and builds a page anew each time
 * a tab is chosen. Both pages lay out their offers through `OfferPage`. A gold offer that the
 * player can't afford leads to the payment for diamonds; otherwise the exchange goes to the
 * server, whose answer updates the wallet and then reports to the opener.
 */
#include "ui/dialogs/QuickBuy.h"

#include "core/GameModel.h"
#include "core/Host.h"
#include "core/Utils.h"
#include "ui/effects/GameToast.h"
#include "ui/shapes/DiamondPayment.h"
#include "ui/shapes/Request.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

enum Tag { kTabs = 15, kGold = 100, kDiamonds = 101, kClose = 223, kHelp = 224 };

/// A page of at most eight offers, in two columns, over a note.
class OfferPage : public Layer {
protected:
    OfferPage() : Layer({842, 450}) {}

    static int offerCount(const JsonView& offers) { return std::min(8, static_cast<int>(offers.size())); }

    /// Returns the left end of the offer's centre line, for its price.
    Point addOffer(int index, std::string_view icon, std::int64_t amount, float fontSize, int tag,
                   Selector buy) {
        // Even offers go left and odd ones right, with rows 80 apart. Offer 5 is in row 2 on the
        // right, at (412, 230). The eighth stands at a height of 150, just above the note at 110,
        // which is why `offerCount` stops at eight.
        const int row = index / 2;
        const Point left{index % 2 * 412, 390 - row * 80};
        add<Sprite>({.at = left + Point(26, 0), .anchor = kLeft}, "quickbuy-bg.png");
        addIcon(left + Point(46, 0), icon);
        add<Label>({.at = left + Point(86, 0), .anchor = kLeft, .z = 1}, std::to_string(amount), fontSize,
                   kBrown);
        addButton(*this, {.at = left + Point(271, 0), .anchor = kLeft, .tag = tag}, "quick-buy",
                  std::move(buy), {80, 80});
        return left;
    }

    void addIcon(Point position, std::string_view icon) {
        add<Sprite>({.at = position, .anchor = kLeft, .z = 1, .scale = 0.7f}, icon);
    }

    void addNote(std::string text) {
        add<Label>({.at = {25, 110}, .anchor = kTopLeft}, std::move(text), 24, kPaleGold, leftBox(762));
    }
};

/// Gold packages, paid in diamonds.
class QuickMoney : public OfferPage {
public:
    explicit QuickMoney(Selector exchanged) : exchanged_(std::move(exchanged)) {
        const JsonView packages = gameConfig()["goodses"];
        for (int i = 0; i < offerCount(packages); ++i) {
            const int id = packages[i]["id"].asInt();
            const int price = packages[i]["rmb"].asInt();
            // The first amount is widened before the addition, so the sum is made in 64 bits and
            // can't overflow an `int`.
            const auto gold = std::int64_t{packages[i]["money"].asInt()} + packages[i]["give_money"].asInt();
            const Point left = addOffer(i, "common-money.png", gold, 24, id,
                                        {this, [this, id, price] { quickMoneyCallback(id, price); }});
            addIcon(left + Point(261, 0), "common-rmb.png");
            add<Label>({.at = left + Point(301, 0), .anchor = kLeft, .z = 1}, std::to_string(price), 24,
                       kBrown);
        }
        addNote("温馨提示：一次性兑换金币超过10钻石，将获得额外金币；多换多送，机会难得。");
        add<Label>({.at = {25, 0}, .anchor = kBottomLeft},
                   fmt::format("客服电话：{}  客服QQ：{}", gameConfig()["tel_number"].asString(),
                               gameConfig()["qq_service"].asString()),
                   24, kPaleGold);
    }

private:
    void quickMoneyCallback(int goodsId, int price) {
        // The balance is checked here first, so an exchange that can't succeed is not sent. The
        // payment is for the full price and not for the difference: with 20 diamonds and a price
        // of 50, it asks for 50.
        if (model().rmb < price) {
            GameToast::showInGame("钻石不足，进入充值界面");
            return payForDiamonds(price);
        }
        HttpPacket& exchange = api().doExchangeMoney(goodsId);
        // The spinner is the page's rather than the scene's, so that the back key, which closes the dialog,
        // also frees the screen beneath.
        request(*this, exchange, [](const Reply&) {});
        GameToast::showInGame("购买中，请耐心等候");
        // The diamonds are spent even if the dialog is closed meanwhile.
        whenAnswered(exchange, [exchanged = exchanged_](const Reply& reply) {
            // This handler holds its own copy of the selector and nothing of the page, which may
            // be gone by the time the answer comes. A failed exchange changes no balance and
            // reports nothing.
            if (!reply.ok()) return GameToast::showGameToast("兑换错误");
            // The wallet is updated before the report, so the opener's handler already finds the
            // new balances in the model.
            model().takeWallet(reply.data());
            GameToast::showGameToast("钻石兑换金币成功");
            exchanged(0);
        });
    }

    Selector exchanged_;
};

/// Diamonds, paid through the host.
class QuickRMB : public OfferPage {
public:
    QuickRMB() {
        const JsonView amounts = gameConfig()["rmb_config"];
        for (int i = 0; i < offerCount(amounts); ++i) {
            // One number serves as the diamonds offered, the price in yuan and the amount to pay.
            // The button keeps a copy of it.
            const int yuan = amounts[i].asInt();
            const Point left =
                addOffer(i, "common-rmb.png", yuan, 26, 10 + i, {this, [yuan] { payForDiamonds(yuan); }});
            add<Label>({.at = left + Point(311, 0), .z = 1}, fmt::format("{}元", yuan), 26, kBrown);
        }
        if (!model().isDefaultChannel()) addNote(bonusNote());
    }

private:
    static std::string bonusNote() {
        std::string note = "温馨提示：通过支付宝，银联，微信等方式充值将享有以下优惠：";
        for (int i = 0; i < 3; ++i) {
            const JsonView bonus = gameConfig()["no_sms_pay"][i];
            note += fmt::format("\n{}、单笔充值{}元及以上可额外获得{}%的钻石。", i + 1, bonus[0].asInt(),
                                bonus[1].asInt());
        }
        return note;
    }
};

void showPaymentHelp() {
    // The time in `ts` makes the address differ from one second to the next, so a page cached
    // under an earlier address is not shown.
    host().showWebViewWindow(fmt::format("{}?ts={}", model().rmb_help_url, wallClock().seconds()));
}

}  // namespace

QuickBuy& QuickBuy::startQuickBuy(Tab tab, Selector exchanged) {
    return open<QuickBuy>(tab, std::move(exchanged));
}

QuickBuy::QuickBuy(Tab tab, Selector exchanged) : Popup(kStyle, commonPicture("bg3.png")) {
    // This must come before `initQuickBuy`, because the gold page copies the selector while it is
    // being built.
    setSelector(std::move(exchanged));
    const auto [w, h] = panel().size();
    auto& tabs = panel().add<KXTab>({.at = {w / 2, h - 80}, .anchor = kBottom, .tag = kTabs}, Size(w, 58),
                                    Selector(this, &QuickBuy::initQuickBuy));
    tabs.addItem("qucik_money", {120, 29}, Tab::Gold);
    tabs.addItem("qucik_rmb", {320, 29}, Tab::Diamonds);
    tabs.setCur(tab);
    addCloseButton(kClose);
    if (!model().isDefaultChannel()) {
        addButton(panel(), {.at = {w - 35, 33}, .tag = kHelp}, "lobby-help", {this, showPaymentHelp});
    }
    initQuickBuy(static_cast<int>(tab));
    initTop();
    // The balances are read again every 0.3 seconds, so a change of the wallet shows without
    // anyone telling the dialog. `initTop` has to run earlier, as `update` uses both labels
    // without checking that they exist.
    schedule(&QuickBuy::update, 0.3f);
}

void QuickBuy::initTop() {
    const auto [w, h] = panel().size();
    panel().add<Sprite>({.at = {w - 370, h - 35}, .anchor = kTopLeft}, "quick_top_bg.png");
    panel().add<Label>({.at = {w - 340, h - 36}, .anchor = kTopLeft, .tag = kGold}, "", 18, kPaleGold);
    panel().add<Label>({.at = {w - 205, h - 36}, .anchor = kTopLeft, .tag = kDiamonds}, "", 18, kPaleGold);
    update();
}

void QuickBuy::update() {
    panel().child<Label>(kGold)->setText(Utils::toNum(model().money));
    panel().child<Label>(kDiamonds)->setText(Utils::toNum(model().rmb));
}

void QuickBuy::initQuickBuy(int tab) {
    // `page_` is weak and empty at first, so there is nothing to remove on the first call. Later
    // the old page goes before the new one is added, and the two never overlap.
    if (page_) page_->remove();
    const Place place{.at = {panel().width() / 2, 30}, .anchor = kBottom, .tag = tab, .z = 1};
    switch (static_cast<Tab>(tab)) {
    // The current selector is handed to each new gold page, so switching tabs back and forth
    // doesn't lose the opener's handler.
    case Tab::Gold: page_ = &panel().add<QuickMoney>(place, selector()); break;
    case Tab::Diamonds: page_ = &panel().add<QuickRMB>(place); break;
    }
}

}  // namespace cardhall
