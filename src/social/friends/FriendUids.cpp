/*
 * Replaces the model's friends with the server's list and asks the chat server about them.
 * takeFriendUids fills friends and friendUids in the same order, then refreshes whichever friend
 * views are shown; askFriendStates sends the uids kept there.
 */
#include "social/friends/FriendUids.h"

#include "core/GameModel.h"
#include "net/ComTcpClient.h"
#include "social/friends/BuzzFriend.h"
#include "social/friends/BuzzFriendChat.h"
#include "social/friends/BuzzFriendList.h"
#include "social/friends/FriendProtocol.h"

namespace cardhall {

void takeFriendUids(JsonView data) {
    GameModel& me = model();
    me.friends.clear();
    me.friendUids.clear();
    for (const JsonView entry : data["friendlist"]) {
        me.friends.push_back({entry["fuid"].asInt(), entry["fsex"].asInt(), entry["fname"].asString()});
        me.friendUids.push_back(me.friends.back().uid);
    }
    // Zero stands for no friend when the list is empty. The selection is settled before the views
    // below are refreshed.
    me.m_iSelectFriendUid = me.friends.empty() ? 0 : me.friends.front().uid;
    if (auto* chat = BuzzFriend::shown<BuzzFriendChat>()) chat->refresh();
    if (auto* list = BuzzFriend::shown<BuzzFriendList>()) list->initFriendList();
}

void askFriendStates() {
    JPacket packet(FriendCmd::CLIENT_FRIEND_STATE_REQ);
    for (const int uid : model().friendUids) packet.tojson()["fuids"].append(uid);
    connection(Connection::FriendChat).send(std::move(packet));
}

}  // namespace cardhall
