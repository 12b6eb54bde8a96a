/*
 * Switches between the three views of the friends page, and holds the row labels and the reload
 * that those views share. A tab press replaces the current view with a newly built one, so a view
 * keeps no state of its own between visits; what must last lives in the model.
 */
#include "social/friends/BuzzFriend.h"

#include "social/friends/BuzzFriendChat.h"
#include "social/friends/BuzzFriendInform.h"
#include "social/friends/BuzzFriendList.h"
#include "social/friends/FriendUids.h"
#include "ui/Ui.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

// A uid without an entry in the model's states counts as offline, which is also what shows before
// the first states arrive.
bool isOnline(int uid) {
    bool online = false;
    for (const FriendList_status& state : model().friendStatus) {
        if (state.uid == uid) online = state.status == 1;
    }
    return online;
}

}  // namespace

BuzzFriend::BuzzFriend() : Layer(BuzzScene::kPageSize) {
    auto& tabs = add<KXTab>({.at = {0, 501}}, Size(900, 58), Selector(this, &BuzzFriend::initBuzzFriend));
    tabs.addItem("buzz-friend-chat", {93, 29}, kChat);
    tabs.addItem("buzz-friend-list", {257, 29}, kList);
    tabs.addItem("buzz-friend-inform", {421, 29}, kRequests);
    tabs.setCur(kChat);
    initBuzzFriend(kChat);
}

void BuzzFriend::initBuzzFriend(int tab) {
    // Nothing is there to remove on the first call, which comes from the constructor.
    if (view_) view_->remove();
    switch (tab) {
    case kChat: view_ = &add<BuzzFriendChat>({.tag = tab}); break;
    case kList: view_ = &add<BuzzFriendList>({.tag = tab}); break;
    case kRequests: view_ = &add<BuzzFriendInform>({.tag = tab}); break;
    }
}

void addFriendLabels(Node& row, const Friend& who, float x, std::array<float, 3> lineY) {
    constexpr Color kOffline{178, 145, 97};
    const bool online = isOnline(who.uid);
    const auto addLine = [&](int line, std::string text, Color color) {
        row.add<Label>({.at = {x, lineY[line]}, .anchor = kLeft}, std::move(text), 22,
                       online ? color : kOffline);
    };
    addLine(0, who.name, {255, 63, 4});
    addLine(1, fmt::format("ID: {}", who.uid), {121, 0, 0});
    addLine(2, online ? "在线中" : "离线中", {158, 11, 15});
}

// No view is redrawn here: FriendTimer does that once a non-empty set of states comes in.
void refreshFriends(Node& owner) {
    request(owner, api().doFriendList(), [](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("信息获取错误");
        takeFriendUids(reply.data());
        askFriendStates();
    });
}

}  // namespace cardhall
