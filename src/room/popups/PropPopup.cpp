/*
 * Shows one prop and leads its OK button through checking, buying and playing. If enough cards are
 * owned, confirm sends the prop to the table; otherwise buy places an order with the server. A
 * successful reply updates the player's own wallet, but the card counts are read from the seat, so
 * the pop-up then asks the table for fresh player data and waits. walletArrived ends that wait and
 * calls confirm again, and played brings the table's answer to the prop itself.
 */
#include "room/popups/PropPopup.h"

#include "room/TableProtocol.h"
#include "ui/Ui.h"
#include "ui/shapes/Loading.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

enum Tag {
    kOk = 10,
    kRule = 12,
    kCounts = 13,
    kHint = 14,
    kFirstCard = 20,
    kPicture = 21,
    kCards = 100,
    kCancel = 111
};

/// How long the table may take to confirm a purchase before the player gets the buttons back.
constexpr float kWalletPatience = 10;

// A row without a picture is the swap card: the constructor then adds the three hole cards, and
// refresh writes the rule from swapRule.
struct Description {
    const char* cardName;
    int PlayerModel::*owned;
    PropAction action;
    const char* title;
    const char* picture = nullptr;
    const char* rule = nullptr;
    float buttonSpread = 150;
};

/// By type, from 1.
constexpr Description kDescriptions[] = {
    {"换牌卡", &PlayerModel::huanpai, PropAction::PROP_HUANPAI, "room-prop-huanpai-title.png"},
    {"禁比卡", &PlayerModel::jinbi, PropAction::PROP_JINBI, "room-prop-jinbi-title.png",
     "room-prop-jinbi.png", "一次禁比需 1 张禁比卡，每次禁比能保持 5 轮不被比牌"},
    {"四倍卡", &PlayerModel::fanbei4, PropAction::PROP_FANBEI4, "room-prop-fanbei-title.png",
     "room-prop-fanbei4.png", "其他玩家跟你比牌需要付出 4 倍的原有的金币"},
    {"八倍卡", &PlayerModel::fanbei8, PropAction::PROP_FANBEI8, "room-prop-fanbei-title.png",
     "room-prop-fanbei8.png", "其他玩家跟你比牌需要付出 8 倍的原有的金币", 180},
};

// The type must be 1 to 4, as nothing checks the index.
const Description& describe(PropType type) {
    return kDescriptions[static_cast<int>(type) - 1];
}

// Gives 605 to 608, apart from the prop menu's 604. findOpen looks the pop-up up by the same
// number.
constexpr int sceneTag(PropType type) {
    return 604 + static_cast<int>(type);
}

const PlayerModel& ownSeat() {
    return model().seatPlayers.at(model().seatid);
}

/// The swaps of a hand cost one, two and three cards.
int swapCost() {
    // huanpais holds the swaps left, so 3, 2 and 1 left cost 1, 2 and 3 cards. With none left the
    // result means nothing, and callers rule that out first.
    return 4 - ownSeat().huanpais;
}

std::string swapRule() {
    if (ownSeat().huanpais <= 0) return "本局还有 0 次换牌机会";
    return fmt::format("本局还有 {} 次换牌机会，本次需 {} 张换牌卡", ownSeat().huanpais, swapCost());
}

}  // namespace

PropPopup::PropPopup(PropType type)
    : Popup({.tag = sceneTag(type), .closesOnOutsideTap = true}, commonPicture("bg3.png")), type_(type) {
    const Description& prop = describe(type);
    const float x = panel().width() / 2;
    addTitle(prop.title);
    panel().add<Label>({.at = {x, 428}, .tag = kRule}, prop.rule ? prop.rule : "", 26);
    panel().add<Label>({.at = {x, 100}, .tag = kCounts}, "", 26, Color{35, 229, 21});
    panel().add<Label>({.at = {x, 50}, .tag = kHint},
                       fmt::format("小贴士：如果你{}数量不足，系统自动帮你用钻石兑换", prop.cardName), 26);
    if (prop.picture) {
        panel().add<Sprite>({.at = {x, 305}, .tag = kPicture, .scale = 0.8f}, prop.picture);
    } else {
        addCards();
    }
    ok_ = &addButton(panel(), {.at = {x + prop.buttonSpread, 180}, .tag = kOk},
                     Look::withDisabled("common-ok"), {this, &PropPopup::confirm});
    addButton(panel(), {.at = {x - prop.buttonSpread, 180}, .tag = kCancel}, "common-cancel",
              {this, &Popup::close});
    // Comes last because refresh finds the labels and card sprites by their tags.
    refresh();
}

void PropPopup::addCards() {
    cards_ = &panel().add<KXTab>({.tag = kCards}, panel().size());
    for (int card = 0; card < 3; ++card) {
        const Point position{panel().width() / 2 + 150 * (card - 1), 305};
        // Items count from 1, which sendRequest turns back into an index from 0.
        cards_->addItem("room-card-bg", position, card + 1);
        panel().add<Sprite>({.at = position, .tag = kFirstCard + card});
    }
}

void PropPopup::refresh() {
    const Description& prop = describe(type_);
    panel().child<Label>(kCounts)->setText(fmt::format("现有{}：{} 张    1 钻石= 1 张    现有钻石：{} 个",
                                                       prop.cardName, ownSeat().*prop.owned, ownSeat().rmb));
    // What follows concerns the swap alone; the other props have no cards to redraw.
    if (!cards_) return;
    panel().child<Label>(kRule)->setText(swapRule());
    for (int card = 0; card < 3; ++card) {
        panel().child<Sprite>(kFirstCard + card)->setPicture(cardPicture(model().holes[card]));
    }
}

bool PropPopup::hasEnoughCards() const {
    return ownSeat().*describe(type_).owned >= (cards_ ? swapCost() : 1);
}

// Runs on each tap of OK and again after each purchase that has arrived. With one swap left and
// one card owned the cost is 3, so two purchases come before the request is sent. The check for
// remaining swaps must precede hasEnoughCards, which relies on swapCost.
void PropPopup::confirm() {
    if (cards_ && cards_->getCur() == -1) return GameToast::showInGame("请选择要换掉的牌");
    if (cards_ && ownSeat().huanpais <= 0) return GameToast::showInGame("换牌次数已经用完");
    if (hasEnoughCards()) return sendRequest();
    buy();
}

void PropPopup::buy() {
    const int type = static_cast<int>(type_);
    if (model().rmb < model().propRmbByType[type]) return GameToast::showInGame("钻石不足，请充值");
    // walletArrived compares the seat's count with this one to tell a fresh wallet from an old
    // one, so it is noted before the order goes out.
    ownedBeforePurchase_ = ownSeat().*describe(type_).owned;
    // The pop-up has its own loading sign, hence kNoSpinner below: it has to last beyond the
    // reply, until the table's wallet arrives or the purchase fails.
    Loading::startLoading(*this);
    request(
        *this, api().doExchangeProp(model().propIdByType[type]),
        [this](const Reply& reply) { bought(reply); }, kNoSpinner);
    GameToast::showInGame(fmt::format("自动购买{}中", describe(type_).cardName));
}

void PropPopup::bought(const Reply& reply) {
    if (!reply.ok()) return purchaseFailed();
    model().takeWallet(reply.data());
    model().takeProps(reply.data());
    // Set only once the server has accepted the order; wallets that arrive earlier are passed over
    // by walletArrived.
    awaitingWallet_ = true;
    table::sendPlayerInfoRequest();
    scheduleOnce(&PropPopup::purchaseFailed, kWalletPatience);
}

void PropPopup::purchaseFailed() {
    endPurchase();
    GameToast::showInGame(fmt::format("自动购买{}失败", describe(type_).cardName));
}

void PropPopup::endPurchase() {
    awaitingWallet_ = false;
    // Without this the timer would still report a failure after a purchase that went through.
    unschedule(&PropPopup::purchaseFailed);
    Loading::stopLoading(*this);
}

void PropPopup::sendRequest() {
    // OK stays disabled until played brings the table's answer, so one tap cannot be sent twice.
    ok_->setEnabled(false);
    if (!cards_) return table::sendProp(describe(type_).action);
    const int index = cards_->getCur() - 1;
    table::sendHuanpai(index, model().holes.at(index));
}

PropPopup* PropPopup::findOpen(PropType type) {
    auto* popup = director().scene().child<PropPopup>(sceneTag(type));
    // A pop-up that is already closing counts as gone, so late answers do not touch it.
    return popup && !popup->isClosing() ? popup : nullptr;
}

void PropPopup::walletArrived() {
    for (const Prop& prop : kProps) {
        PropPopup* popup = findOpen(prop.type);
        if (!popup || !popup->awaitingWallet_) continue;
        // A wallet that the table read before the purchase does not hold the card yet; the one asked for
        // follows. Should none ever hold it, the purchase fails when the patience runs out, rather than
        // buying card after card that the table does not see.
        if (ownSeat().*describe(prop.type).owned <= popup->ownedBeforePurchase_) continue;
        popup->endPurchase();
        // Brings the shown counts up to date before confirm may start the next purchase.
        popup->refresh();
        // The later swaps of a hand cost two and three cards, one purchase each: the same OK goes on
        // buying until the swap can be paid or the diamonds run out.
        popup->confirm();
    }
}

void PropPopup::played(PropType type, bool failed) {
    PropPopup* popup = findOpen(type);
    if (!popup) return;
    popup->ok_->setEnabled(true);
    popup->refresh();
    if (failed) GameToast::showInGame(fmt::format("使用{}失败", describe(type).cardName));
    // The swap stays open, with its new cards and cost, for another swap. The others close even
    // after a failure.
    if (type != PropType::Huanpai) popup->close();
}

}  // namespace cardhall
