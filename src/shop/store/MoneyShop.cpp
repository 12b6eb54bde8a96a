/*
 * Turns the configured gold packages into rows and sells them for diamonds. The constructor reads
 * the packages once, and fillRow ties each row to its own copy. A press runs the balance check and
 * the confirmation; buy then checks again and sends the request, whose answer supplies the new
 * wallet.
 */
#include "shop/store/MoneyShop.h"

#include "ui/Ui.h"

namespace cardhall {
namespace {

/// The heap grows at each of these prices.
std::string heapPicture(int price) {
    constexpr int kSteps[] = {10, 30, 50, 100, 500};
    // Adds one to the number of steps reached: a price of 50 reaches 10, 30 and 50 and gives
    // money04.png, a price below 10 gives money01.png, and 500 or more gives money06.png.
    return fmt::format("money{:02}.png",
                       1 + std::ranges::count_if(kSteps, [price](int step) { return price >= step; }));
}

}  // namespace

MoneyShop::MoneyShop() {
    std::vector<Package> packages;
    for (const JsonView entry : gameConfig()["goodses"]) {
        packages.push_back(
            {entry["id"].asInt(), entry["rmb"].asInt(), entry["money"].asInt(), entry["give_money"].asInt()});
    }
    addList(*this, {}, kList, std::move(packages), std::bind_front(&MoneyShop::fillRow, this));
}

void MoneyShop::fillRow(Node& row, const Package& package) {
    frameRow(row, package.bonus > 0, package.id, {this, [this, package] { shopCallback(package); }});
    row.add<Sprite>({.at = {40, 70}, .anchor = kLeft, .scale = 0.8f}, heapPicture(package.price));
    addLine(row, {170, 70}, fmt::format("金币{}", package.gold), 30, kBrown);
    if (package.bonus > 0) addLine(row, {390, 70}, fmt::format("多送{}金币", package.bonus), 28, kBrown);
    addPrice(row, package.price);
}

void MoneyShop::shopCallback(const Package& package) {
    if (payIfShort(package.price, kFromGold)) return;
    confirmPurchase(fmt::format("{}金币", package.gold), [this, package] { buy(package); });
}

void MoneyShop::buy(const Package& package) {
    // Checked a second time because the balance may have changed while the question was open.
    if (payIfShort(package.price, kFromGold)) return;
    request(*this, api().doExchangeMoney(package.id), [](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("兑换错误");
        model().takeWallet(reply.data());
        GameToast::showGameToast("钻石兑换金币成功");
    });
    GameToast::showInGame("购买中，请耐心等候");
}

}  // namespace cardhall
