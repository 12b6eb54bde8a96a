/*
 * Lists friend requests and lets the player answer or delete them. Loading, answering and deleting
 * all end in initFriendList(), which turns the reply into records and hands them to the list,
 * whose rows are then filled from them. The server's reply is thus the source of what is shown,
 * and no record is changed locally.
 */
#include "social/friends/BuzzFriendInform.h"

#include <fmt/chrono.h>

#include "core/Catalog.h"
#include "social/Portrait.h"
#include "social/broadcast/BuzzScene.h"
#include "social/friends/FriendUids.h"
#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"

namespace cardhall {
namespace {

enum Tag { kTable = 20, kDeleteAll = 311 };

// Passed in place of a request's id to delete them all.
constexpr int kEveryRequest = -1;
constexpr int kFlower = 1;
constexpr Color kInk{64, 42, 22};

}  // namespace

BuzzFriendInform::BuzzFriendInform() : Layer(BuzzScene::kPageSize) {
    addButton(*this, {.at = {750, 536}, .tag = kDeleteAll}, "buzz-friend-delete-btn",
              {this, &BuzzFriendInform::askToDeleteAll});
    effects_ = &add<CommonTip>({.at = center(), .anchor = kCenter, .z = CommonTip::kZ});
    // The list starts empty, so the record type has to be named; the reply below fills it.
    list_ = &addList<Request>(*this, {.at = {0, 20}, .tag = kTable},
                              {.view = {900, 478}, .row = {900, 136}, .touchPriority = kMenuPriority}, {},
                              [this](Node& row, const Request& entry) { fillRow(row, entry); });
    request(*this, api().doFriendRequestList(), [this](const Reply& reply) {
        initFriendList(reply);
        for (const Request& entry : list_->records()) {
            // Queues the other party's uid of each listed request for its avatar, leaving out the
            // player's own.
            if (!model().isMyself(entry.otherUid)) model().avatarQueue.insert(entry.otherUid);
        }
    });
}

bool BuzzFriendInform::initFriendList(const Reply& reply) {
    if (!reply.ok()) {
        GameToast::showGameToast("信息获取错误");
        return false;
    }
    std::vector<Request> requests;
    for (const JsonView entry : reply.data()["fqlist"]) {
        // The other party is whichever uid is not the player's. For player 7, an entry with uid 7
        // and fuid 9 was sent to 9; one with uid 9 was received from 9.
        const bool sent = model().isMyself(entry["uid"].asInt());
        requests.push_back({entry["id"].asInt(), sent, entry[sent ? "fuid" : "uid"].asInt(),
                            entry["fsex"].asInt(), entry["gift_id"].asInt(), entry["status"].asInt(),
                            entry["update_time"].asInt()});
    }
    // Reached only after a good reply, so a failed request leaves the previous rows in place.
    list_->setRecords(std::move(requests));
    return true;
}

void BuzzFriendInform::fillRow(Node& row, const Request& entry) {
    row.add<Sprite>({.at = {450, 4}, .anchor = kBottom}, "buzz-friend-infom.png");
    row.add<Label>({.at = {150, 110}, .anchor = kLeft},
                   fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(entry.time)), 24, kInk);
    row.add<Label>({.at = {150, 68}, .anchor = kLeft}, fmt::format("ID: {}", entry.otherUid), 24,
                   Color{255, 63, 4});
    row.add<Label>({.at = {150, 27}, .anchor = kLeft}, entry.sent ? "请求添加对方为好友" : "请求添加你为好友",
                   23, kInk);
    addAvatar(row, {80, 68}, entry.otherUid, entry.otherSex);
    // A gift id that has no picture is shown with that of gift 1.
    row.add<Sprite>({.at = {450, 55}}, giftPicture(giftPicture(entry.gift).empty() ? kFlower : entry.gift));
    addControls(row, entry);
}

void BuzzFriendInform::addControls(Node& row, const Request& entry) {
    // Keeps the status within 0 to 2, which the index into kStates below relies on; a row with
    // another status gets no controls.
    if (entry.status < kOpen || entry.status > kRejected) return;
    const int id = entry.id;
    const auto addControl = [&](float x, const char* look, Selector pressed) {
        addButton(row, {.at = {x, 68}, .anchor = kLeft}, look, std::move(pressed), {162, 70});
    };
    // Only a received request that is still open can be answered. An open one that the player sent
    // falls through to the waiting text and a delete button.
    if (entry.status == kOpen && !entry.sent) {
        addControl(500, "buzz-friend-inform-ok", {this, [this, id] { answer(id, kAccepted); }});
        addControl(700, "buzz-friend-inform-reject", {this, [this, id] { answer(id, kRejected); }});
        return;
    }
    // In the order of Status, whose values are the indices.
    constexpr const char* kStates[] = {"等待对方同意", "已同意", "已拒绝"};
    row.add<Label>({.at = {600, 68}}, kStates[entry.status], 30, kInk);
    addControl(700, "buzz-friend-delete", {this, [this, id] { deleteRequest(id); }});
}

void BuzzFriendInform::answer(int id, Status status) {
    request(*this, api().doFriendCheck(id, status), [this, status](const Reply& reply) {
        // A failure has already been announced, and brings neither coins nor a reload of the
        // friends.
        if (!initFriendList(reply)) return;
        if (const int gold = reply.data()["give_money"].asInt(); gold > 0) {
            effects_->showMoneyLight(gold);
            effects_->startCoin(4);
        }
        // Accepting changes the list of friends, so it is loaded again along with their states; a
        // rejection leaves it alone.
        if (status != kAccepted) return;
        request(*this, api().doFriendList(), [](const Reply& friends) {
            if (!friends.ok()) return;
            takeFriendUids(friends.data());
            askFriendStates();
        });
    });
}

void BuzzFriendInform::deleteRequest(int id) {
    request(*this, api().doFriendRequestDel(id), [this](const Reply& reply) { initFriendList(reply); });
}

void BuzzFriendInform::askToDeleteAll() {
    if (list_->records().empty()) return;
    const Selector alertCallBack(this, [this](int confirmed) {
        if (confirmed == 1) deleteRequest(kEveryRequest);
    });
    AlertDialog::startAlertDialog("是否删除全部消息内容", alertCallBack);
}

}  // namespace cardhall
