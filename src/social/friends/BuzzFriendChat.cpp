/*
 * Shows the friends beside the conversation with the selected one, both drawn from the model and
 * the stored history. Tapping a friend changes the selected uid in the model and redraws. A typed
 * line goes through FriendTimer to the server, and comes into view when the server's confirmation
 * makes FriendTimer store it and call refresh().
 */
#include "social/friends/BuzzFriendChat.h"

#include <fmt/chrono.h>

#include <span>

#include "core/Host.h"
#include "social/Portrait.h"
#include "social/Redraw.h"
#include "social/friends/BuzzFriend.h"
#include "social/friends/ChatPacket.h"
#include "social/friends/FriendTimer.h"
#include "social/friends/FriendUids.h"
#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/shapes/BubbleList.h"

namespace cardhall {
namespace {

enum Tag { kSend = 16, kColumn = 199, kConversation = 200, kClear = 311, kRefresh = 312 };

constexpr std::size_t kShownEntries = 40;

void fillRow(Node& row, const Friend& who) {
    row.add<Sprite>({.at = {151, 50}}, "buzz-friend-chat-list-content.png");
    addAvatar(row, {70, 50}, who.uid, who.sex);
    addFriendLabels(row, who, 125, {83, 51, 24});
    // The frame is part of the row, so a change of selection shows only after the rows are filled
    // again; refresh() therefore resets the column's records too.
    if (who.uid == model().m_iSelectFriendUid) {
        row.add<Sprite>({.at = {15, 50}}, "buzz-friend-chat-friend-select.png");
    }
}

// The flag is set before anything is sent. It also ends a circle: the states that arrive make
// FriendTimer call initBuzzFriendChatFriend(), which comes back here and would otherwise ask for
// them again.
void synchroniseOnce() {
    if (std::exchange(model().friendSyncDone, true)) return;
    for (const Friend& who : model().friends) FriendTimer::getInstance().askForRecords(who);
    askFriendStates();
}

}  // namespace

BuzzFriendChat::BuzzFriendChat() : Layer(BuzzScene::kPageSize) {
    GameModel& me = model();
    // Each opening of the view selects the first friend; 0 stands for nobody.
    me.m_iSelectFriendUid = me.friends.empty() ? 0 : me.friends.front().uid;

    const auto& frame = add<Sprite>({.at = {10, 496}, .anchor = kTopLeft}, "buzz-friend-chat-list-bg.png");
    add<Sprite>({.at = {300, 496}, .anchor = kTopLeft}, "buzz-friend-chat-bg.png");
    column_ = &addList(*this, {.at = {frame.width() / 2, 486}, .anchor = kTop, .tag = kColumn},
                       {.view = {282, 458}, .row = {282, 100}, .touchPriority = kMenuPriority - 1},
                       me.friends, fillRow);
    column_->onTap({this, [this](const Friend& who, int) {
                        model().m_iSelectFriendUid = who.uid;
                        refresh();
                    }});
    input_ = &addPanelInput(*this, {320, 58}, 420, "点击此处输入聊天内容", 25);
    addButton(*this, {.at = {750, 536}, .tag = kClear}, "buzz-friend-delete-btn",
              {this, &BuzzFriendChat::askToClear});
    addButton(*this, {.at = {650, 536}, .tag = kRefresh}, "buzz-friend-refresh",
              {this, [this] { refreshFriends(*this); }});
    addButton(*this, {.at = {810, 58}, .tag = kSend}, "common-send", {this, &BuzzFriendChat::sendCallback});
    initBuzzFriendChatFriend();
}

void BuzzFriendChat::refresh() {
    redrawWhenUncovered(*this, [this] {
        column_->setRecords(model().friends);
        initBuzzFriendChatList();
    });
}

void BuzzFriendChat::initBuzzFriendChatFriend() {
    // Draws what the model already holds, without waiting for the reply.
    refresh();
    request(*this, api().doFriendList(), [](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("玩家列表获取错误");
        takeFriendUids(reply.data());
        synchroniseOnce();
    });
}

void BuzzFriendChat::initBuzzFriendChatList() {
    const std::vector<ChatEntry> history = ChatPacket(model().uid, model().m_iSelectFriendUid).getChat();
    std::vector<BubbleLine> lines;
    // The span's last() must not be asked for more than there is, hence the minimum: a history of
    // 60 shows entries 20 to 59, one of 3 shows all three.
    for (const ChatEntry& entry : std::span(history).last(std::min(history.size(), kShownEntries))) {
        lines.push_back({.uid = entry.from.uid,
                         .sex = entry.from.sex,
                         .name = entry.from.name,
                         .text = entry.msg,
                         .time = fmt::format("{:%m-%d %H:%M:%S}", fmt::localtime(entry.ts))});
    }
    replace<BubbleList>({.at = {300, 100}, .tag = kConversation}, kFriendBubbles, lines);
}

void BuzzFriendChat::sendCallback() {
    if (input_->text().empty()) return GameToast::showGameToast("内容必须大于2个字符");
    const std::vector<Friend>& friends = model().friends;
    // The selected uid is looked up afresh, since it may be 0 or belong to someone no longer among
    // the friends.
    const auto selected = std::ranges::find(friends, model().m_iSelectFriendUid, &Friend::uid);
    if (selected == friends.end()) {
        host().showToast("没有好友可以聊天", Host::kLongToast);
    } else {
        FriendTimer::getInstance().say(*selected, input_->text());
    }
    input_->setText("");
}

void BuzzFriendChat::askToClear() {
    // The uid is copied into the callback, so the answer applies to the friend named in the dialog
    // even if the selection changes meanwhile.
    const int peer = model().m_iSelectFriendUid;
    if (peer == 0) return host().showToast("没有聊天记录", Host::kLongToast);
    const Selector alertCallBack(this, [peer](int answer) {
        // This just sends the request; the local history is emptied when the server confirms.
        if (answer == 1) FriendTimer::getInstance().askToClear(peer);
    });
    AlertDialog::startAlertDialog(AlertDialog::Mode::Plain, alertCallBack)
        .setTitleContent("xx", fmt::format("你是否删除ID号为{}的聊天记录", peer));
}

}  // namespace cardhall
