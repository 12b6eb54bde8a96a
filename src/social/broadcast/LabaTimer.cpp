/*
 * Sends the player's lines to the broadcast server and handles its messages. The player's own
 * lines and those received both pass through addLine, which feeds the ticker's queue, the history
 * and the world page. handler_cmd chooses the handler by command; a payment result updates the
 * wallet on success and raises a message box either way.
 */
#include "social/broadcast/LabaTimer.h"

#include "core/Host.h"
#include "social/broadcast/BuzzScene.h"
#include "social/broadcast/BuzzWorld.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

void addLine(const BuzzModel& line) {
    model().broadcastQueue.enqueue2(line);
    model().broadcastHistory.enqueue2(line);
    // Comes after the history has grown, since initChat draws from it. With the panel closed or on
    // its other page there is nothing to redraw.
    if (auto* world = BuzzScene::shown<BuzzWorld>()) world->initChat();
}

}  // namespace

bool mayBroadcast() {
    const int least = gameConfig()["buzz_min_money"].asInt();
    if (model().money >= least) return true;
    // The toast counts in units of ten thousand: a minimum of 50000 is shown as 5.
    GameToast::showGameToast(fmt::format("您的金币少于{}万不能发言", least / 10000));
    return false;
}

void LabaTimer::broadcast(std::string text) {
    // Filtering comes first so that the line sent and the line shown are the same.
    Utils::filterForbiddenWord(text);
    send(JPacket(LabaCmd::CLIENT_BUZZ_REQ).set("str", text));
    const GameModel& me = model();
    addLine({me.uid, BuzzModel::kPlayer, me.getVipLevel(me.pay_total), me.sex, me.name.get() + "：",
             std::move(text)});
}

void LabaTimer::handler_cmd(JsonView message) {
    switch (commandOf<LabaCmd>(message)) {
    case LabaCmd::SERVER_BUZZ_SUCC_BC: return handler_server_buzz_succ_bc(message);
    case LabaCmd::SERVER_BUZZ_ERR_UC: return GameToast::showGameToast("广播发送失败");
    case LabaCmd::SERVER_RECHARGE_SUCC_UC: return handler_server_recharge_succ_uc(message);
    default: return;
    }
}

void LabaTimer::handler_server_buzz_succ_bc(JsonView message) {
    GameModel& me = model();
    const int type = message["type"].asInt();
    const int uid = message["uid"].asInt();
    // broadcast has already added the player's own line, and adding the echo would show it twice.
    // Only the gold is taken from it.
    if (type != BuzzModel::kSystem && me.isMyself(uid)) {
        me.moneyChanged = true;
        me.money = message["money"].asInt();
        return;
    }
    // On the default channel, system lines reach neither the ticker nor the history.
    if (type == BuzzModel::kSystem && me.isDefaultChannel()) return;
    addLine({uid, type, me.getVipLevel(message["vlevel"].asInt()), message["sex"].asInt(),
             message["name"].asString() + "：", message["str"].asString()});
    me.avatarQueue.insert(uid);
}

void LabaTimer::handler_server_recharge_succ_uc(JsonView message) {
    // Type 0 is a success; any other value leaves the wallet as it is and shows the failure text.
    const bool paid = message["type"].asInt() == 0;
    if (paid) {
        model().takeWallet(message);
        model().mfirst = 1;
        model().moneyChanged = true;
    }
    host().showMessageBox(paid ? "充值成功" : "充值失败", "提示");
}

}  // namespace cardhall
