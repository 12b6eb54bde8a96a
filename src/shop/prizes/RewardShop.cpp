/*
 * Shows the configured prizes as a grid of cards and exchanges vouchers for them. A card's button
 * compares the balance with the price and opens a dialog for that prize; the dialog's answer comes
 * back to dialogCallback, which sends the request and updates the wallet from the reply.
 */
#include "shop/prizes/RewardShop.h"

#include "shop/ShopParts.h"
#include "shop/prizes/ShopRewardDialog.h"
#include "ui/Ui.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {
namespace {

constexpr int kRows = 2;
constexpr int kBadMobile = 302;

}  // namespace

RewardShop::RewardShop() : Layer(TabbedScreen::kPageSize) {
    std::vector<Prize> prizes;
    for (const JsonView entry : gameConfig()["awardes"]) {
        prizes.push_back({entry["id"].asInt(), entry["coin"].asInt(), entry["name"].asString()});
    }
    addCardGrid(*this, std::move(prizes), kRows, kListPriority, std::bind_front(&RewardShop::addCard, this));
}

void RewardShop::addCard(Node& row, Point at, int index, const Prize& prize) {
    // The picture follows the card's position and not the prize's id: index 0 shows reward01.png.
    // Reordering the configuration therefore changes which picture a prize gets.
    addListButton(row, {.at = at, .tag = prize.id}, fmt::format("reward{:02}.png", index + 1),
                  {this, [this, prize] { shopCallback(prize); }});
    row.add<Label>({.at = {at.x, 290}}, prize.name, 30, kBrown);
    row.add<Sprite>({.at = {at.x - 80, 70}, .anchor = kLeft, .scale = 0.7f}, "common-coin.png");
    addLine(row, {at.x - 45, 70}, std::to_string(prize.price), 30, kBrown);
}

void RewardShop::shopCallback(const Prize& prize) {
    // A balance equal to the price is enough.
    if (model().coin < prize.price) return GameToast::showInGame("兑换券不足");
    ShopRewardDialog::startShopRewardDialog(prize.id).setSelector({this, &RewardShop::dialogCallback});
}

// Zero means that the exchange was given up. The prize is not passed in here; the request comes
// from the ExchangeAward slot.
void RewardShop::dialogCallback(int submitted) {
    if (!submitted) return GameToast::showGameToast("放弃兑换");
    request(*this, api().slot(Api::ExchangeAward), [](const Reply& reply) {
        // Tested before the general failure so that this code gets its own message.
        if (reply.ret() == kBadMobile) return GameToast::showGameToast("兑换错误，手机格式错误");
        if (!reply.ok()) return GameToast::showGameToast("兑换错误");
        model().takeWallet(reply.data());
        GameToast::showGameToast("兑换奖品成功，请耐心等候发奖");
    });
}

}  // namespace cardhall
