/*
 * Shows a row of priced gifts and sends the tapped one along one of three paths. kxCallback checks
 * the receiver and the balance first, then order_ decides: a greeting becomes a friend request, a
 * gift at the table goes to order_.giveAtTable, and any other gift is a request of its own. A
 * friend request answered with kAlreadyFriends refreshes the friend list before the caller hears
 * of it.
 */
#include "profile/card/PlayerGift.h"

#include <map>

#include "core/Catalog.h"
#include "social/friends/FriendUids.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr int kGiftTags = 200;  ///< plus the gift's number
constexpr int kAlreadyFriends = 307;

using Outcomes = std::map<int, std::string_view>;

// The same code means different things in the two tables: 304 is an unknown id here and too few
// diamonds in kGiftOutcomes. kAlreadyFriends is absent because askToBeFriends deals with it before
// the lookup.
const Outcomes kFriendRequestOutcomes{
    {Reply::kSuccess, "添加好友信息已发出"},
    {302, "自身好友已满30个，添加失败"},
    {303, "对方好友已满30个，添加失败"},
    {304, "好友ID错误（不存在）"},
    {305, "钻石不足"},
    {306, "金币不足"},
    {308, "对方ID为空"},
};

const Outcomes kGiftOutcomes{
    {Reply::kSuccess, "赠送礼物成功"},
    {302, "被赠送玩家id为空"},
    {303, "被赠送玩家id错误"},
    {304, "钻石不足"},
    {305, "金币不足"},
};

std::string_view wordsFor(const Reply& reply, const Outcomes& outcomes, std::string_view otherwise) {
    const auto found = outcomes.find(reply.ret());
    return found == outcomes.end() ? otherwise : found->second;
}

Point shownPosition() {
    return VisibleRect::relative(640, 400);
}

struct Price {
    bool inDiamonds;
    int amount;
};

// Gifts count from 1 and the configured list from 0, so gift 1 reads gifts[0]. A non-zero rmb
// makes it a diamond price, whatever money says: rmb 5 with money 1000 costs 5 diamonds.
Price priceOf(int gift) {
    const JsonView entry = gameConfig()["gifts"][gift - 1];
    const bool inDiamonds = entry["rmb"].asInt() != 0;
    return {inDiamonds, entry[inDiamonds ? "rmb" : "money"].asInt()};
}

}  // namespace

PlayerGift::PlayerGift(GiftOrder order) : Popup(kStyle, commonPicture("bg13.png")), order_(std::move(order)) {
    panel().setPosition(shownPosition());
    const char* hint = order_.giftMode == GiftMode::Gift ? "选择礼物，对方可获得礼物价值10%的金币"
                                                         : "选择见面礼，对方可获得礼物价值10%的金币";
    panel().add<Label>({.at = {panel().width() / 2, 30}}, hint, 26, Color{205, 255, 13});

    for (int gift = 1; gift <= kGiftCount; ++gift) {
        // Gift 1 stands 325 left of the middle and gift 6 stands 325 right of it, which centres
        // the row.
        const Point top{panel().width() / 2 - 325 + 130 * (gift - 1), panel().height()};
        KXButton& button = addButton(panel(), {.at = top - Point(0, 70), .tag = kGiftTags + gift},
                                     "common-gift-btn", {this, &PlayerGift::kxCallback});
        button.add<Sprite>({.at = button.center(), .z = 2}, giftPicture(gift));
        const Price price = priceOf(gift);
        panel().add<Label>({.at = top - Point(0, 145)},
                           Utils::toNum0(price.amount) + (price.inDiamonds ? "钻石" : "金币"), 24);
    }
}

Point PlayerGift::hiddenPosition() const {
    return shownPosition() + Point(0, 640);
}

void PlayerGift::kxCallback(int tag) {
    if (model().isMyself(order_.uid)) return GameToast::showGameToast("不可以对自己送礼物");
    const int gift = tag - kGiftTags;
    const Price price = priceOf(gift);
    // Only the currency of the price is compared, and a balance equal to the price is enough.
    if (price.inDiamonds && model().rmb < price.amount) return closeWith("钻石不足，无法送礼物");
    if (!price.inDiamonds && model().money < price.amount) return closeWith("金币不足，无法送礼物");

    if (order_.giftMode == GiftMode::Greeting) return askToBeFriends(gift);
    if (!model().inRoom || !order_.giveAtTable) return give(gift);
    close();
    order_.giveAtTable(gift);
}

void PlayerGift::askToBeFriends(int gift) {
    request(*this, api().doFriendRequest(std::to_string(order_.uid), gift), [this](const Reply& reply) {
        if (reply.ret() != kAlreadyFriends)
            return closeWith(wordsFor(reply, kFriendRequestOutcomes, "添加好友失败"));
        GameToast::showGameToast("对方已是你的好友");
        updateFriendList();
    });
}

void PlayerGift::give(int gift) {
    request(*this, api().doPlayerGift(order_.uid, gift),
            [this](const Reply& reply) { closeWith(wordsFor(reply, kGiftOutcomes, "赠送礼物失败")); });
}

void PlayerGift::updateFriendList() {
    request(*this, api().doFriendList(), [this](const Reply& reply) {
        close();
        if (!reply.ok()) return;
        // The friends are taken before alreadyFriends runs, because GiftOrder promises its
        // listener an up-to-date model. After a failed reply the listener isn't called.
        takeFriendUids(reply.data());
        askFriendStates();
        order_.alreadyFriends();
    });
}

void PlayerGift::closeWith(std::string_view toast) {
    GameToast::showGameToast(toast);
    close();
}

}  // namespace cardhall
