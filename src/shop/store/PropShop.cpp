/*
 * Lists the configured props and sells them for diamonds. An offer that the balance covers goes
 * through the confirmation to buy; one that it does not cover opens the quick-purchase dialog with
 * a call-back that requests the player's data. A successful exchange writes the wallet, the props
 * and two separate counts into the model.
 */
#include "shop/store/PropShop.h"

#include "core/Catalog.h"
#include "net/ComTcpClient.h"
#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"

namespace cardhall {
namespace {

constexpr int kGiftPackType = 6;
constexpr int CLIENT_PLAYER_INFO_REQ = 1005;

std::string_view propPicture(int type) {
    // The gift pack is settled before the catalogue is searched. Another type that findProp does
    // not know gets the picture of PropType::Tiren, so an unknown type in the configuration still
    // yields a picture.
    if (type == kGiftPackType) return "common-libao.png";
    const Prop* prop = findProp(type);
    return (prop ? *prop : propOf(PropType::Tiren)).picture;
}

/// The link of the ten-thousand-player room takes the wallet from the answer, whatever screen is open.
void doUpdatePlayerInfo() {
    connection(Connection::Wanren).send(JPacket(CLIENT_PLAYER_INFO_REQ));
}

}  // namespace

PropShop::PropShop() {
    std::vector<Offer> offers;
    for (const JsonView entry : gameConfig()["props"]) {
        offers.push_back({entry["id"].asInt(), entry["type"].asInt(), entry["rmb"].asInt(),
                          entry["flag"].asInt() > 0, entry["name"].asString(), entry["desc"].asString()});
    }
    addList(*this, {}, kList, std::move(offers), std::bind_front(&PropShop::fillRow, this));
}

void PropShop::fillRow(Node& row, const Offer& offer) {
    // The closure holds a copy of the offer, so a later press does not depend on the reference
    // passed in here.
    frameRow(row, offer.flagged, offer.id, {this, [this, offer] { shopCallback(offer); }});
    row.add<Sprite>({.at = {40, 70}, .anchor = kLeft, .scale = 1.3f}, propPicture(offer.type));
    addLine(row, {110, 70}, offer.name, 30, kBrown);
    addLine(row, {330, 70}, offer.description, 26, kBrown).setBox(leftBox(600));
    addPrice(row, offer.price);
}

void PropShop::shopCallback(const Offer& offer) {
    if (model().rmb >= offer.price) return confirmPurchase(offer.name, [this, offer] { buy(offer); });
    // This branch does not go through payIfShort, which would store the position itself, so it is
    // set here before the dialog opens.
    model().payPos = kFromProps;
    // An exchange answered after the shop has closed still brings the wallet, so the call-back is not the
    // page's.
    QuickBuy::startQuickBuy(QuickBuy::Tab::Diamonds, {&director().overlay(), doUpdatePlayerInfo});
}

void PropShop::buy(const Offer& offer) {
    // A balance that has dropped since the press leads to the payment here, not to the
    // quick-purchase dialog.
    if (payIfShort(offer.price, kFromProps)) return;
    request(*this, api().doExchangeProp(offer.id), [](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("兑换错误");
        model().takeWallet(reply.data());
        model().takeProps(reply.data());
        model().jiamisuo = reply.data()["jiamisuo"].asInt();
        model().yaoshi = reply.data()["yaoshi"].asInt();
        GameToast::showGameToast("钻石兑换道具成功");
    });
    GameToast::showInGame("购买中，请耐心等候");
}

}  // namespace cardhall
