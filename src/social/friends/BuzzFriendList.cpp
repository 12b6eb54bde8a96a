/*
 * Shows the model's friends in rows with a delete button, above a field that looks up a player by
 * id. Deleting goes from the row's button through a confirmation to the server, and local data is
 * touched only after its consent. FriendTimer calls initFriendList() when new states arrive, which
 * fills the rows again from the model.
 */
#include "social/friends/BuzzFriendList.h"

#include "social/Portrait.h"
#include "social/Redraw.h"
#include "social/friends/BuzzFriend.h"
#include "social/friends/ChatPacket.h"
#include "social/friends/FriendUids.h"
#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"

namespace cardhall {
namespace {

enum Tag { kSearch = 16, kTable = 20, kRefresh = 312 };

constexpr int kNoSuchPlayer = 302;

}  // namespace

BuzzFriendList::BuzzFriendList() : Layer(BuzzScene::kPageSize) {
    add<Sprite>({.at = {450, 0}, .anchor = kBottom}, "buzz-button.png");
    input_ = &addPanelInput(*this, {30, 50}, 650, "请输入玩家ID", 25);
    addButton(*this, {.at = {780, 50}, .tag = kSearch}, "buzz-friend-search",
              {this, &BuzzFriendList::search});
    addButton(*this, {.at = {750, 536}, .tag = kRefresh}, "buzz-friend-refresh",
              {this, [this] { refreshFriends(*this); }});
    list_ = &addList(*this, {.at = {0, 96}, .tag = kTable},
                     {.view = {900, 400}, .row = {900, 100}, .touchPriority = kMenuPriority}, model().friends,
                     [this](Node& row, const Friend& who) { fillRow(row, who); });
}

void BuzzFriendList::initFriendList() {
    redrawWhenUncovered(*this, [this] { list_->setRecords(model().friends); });
}

void BuzzFriendList::fillRow(Node& row, const Friend& who) {
    row.add<Sprite>({.at = row.center()}, "buzz-friend-list-content.png");
    addAvatar(row, {100, 50}, who.uid, who.sex);
    addFriendLabels(row, who, 180, {85, 56, 27});
    // The uid is copied because the button is pressed long after the reference to the friend was
    // passed in.
    addButton(row, {.at = {680, 50}, .anchor = kLeft}, "buzz-friend-delete",
              {this, [this, uid = who.uid] { askToDelete(uid); }}, {162, 70});
}

void BuzzFriendList::askToDelete(int uid) {
    const Selector alertCallBack(this, [this, uid](int answer) {
        if (answer == 1) deleteFriend(uid);
    });
    AlertDialog::startAlertDialog(fmt::format("你是否删除ID号为{}好友", uid), alertCallBack);
}

void BuzzFriendList::deleteFriend(int uid) {
    // The reply brings the new list of friends. The stored chat with the deleted one is emptied
    // only on success, so a refused deletion loses no history.
    request(*this, api().doFriendDel(uid), [uid](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("删除玩家错误");
        takeFriendUids(reply.data());
        ChatPacket(model().uid, uid).clearChat();
    });
}

void BuzzFriendList::search() {
    if (input_->text().size() < 2) return GameToast::showGameToast("内容必须大于2个字符");
    // A player who is found is shown on the player card; of the failures, an unknown id gets a
    // message of its own.
    request(*this, api().doPlayerInfo2(input_->text()), [](const Reply& reply) {
        if (reply.ok()) return routes().showPlayerCard();
        GameToast::showGameToast(reply.ret() == kNoSuchPlayer ? "玩家ID不存在" : "玩家信息获取错误");
    });
}

}  // namespace cardhall
