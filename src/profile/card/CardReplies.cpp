/*
 * Turns the server's answers into toasts and, after a successful follow, updates the friends'
 * uids.
 */
#include "profile/card/CardReplies.h"

#include "social/friends/FriendUids.h"
#include "ui/effects/GameToast.h"

namespace cardhall {

void attentionUpdate(const Reply& reply) {
    constexpr int kListIsFull = 302;
    if (!reply.ok())
        return GameToast::showGameToast(reply.ret() == kListIsFull ? "关注人数已满20个" : "关注错误");
    GameToast::showGameToast("关注成功");
    Json::Value friends;
    // The list is put under the name "friendlist" before it goes to takeFriendUids.
    friends["friendlist"] = reply.data()["followlist"].value();
    takeFriendUids(friends);
}

void sendEmailUpdate(const Reply& reply) {
    if (!reply.ok()) GameToast::showGameToast("发送邮件错误");
}

}  // namespace cardhall
