/*
 * Turns the messages of a banker game's server into room state, then lets the game's screen, if
 * there is one, draw the change. Handlers fill the model before they call the layer, because the
 * layer reads its data from there. Messages about the round are dropped until a full state has set
 * infoReady, while wallet, chat and banker messages get through regardless. The link also works
 * without a screen: a win or loss that arrives while the player is elsewhere is told in a toast.
 */
#include "banker/BankerLink.h"

#include <algorithm>

#include "banker/BankerLayer.h"
#include "banker/panels/BankerChat.h"
#include "banker/panels/BankerList.h"
#include "engine/base/Log.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr int kOverTheLimit = 1;

void read(JsonView from, int& number) {
    number = from.asInt();
}

// Handles nested arrays by calling itself until the overload for int fits. The array's length
// decides how many entries are read, so surplus ones in the message are ignored.
template <class T, std::size_t N>
void read(JsonView from, std::array<T, N>& array) {
    for (std::size_t i = 0; i < N; ++i) read(from[i], array[i]);
}

int countAt(JsonView counts, int area) {
    return std::max(0, counts[area].asInt());
}

// From 5 to 8 the growth is 3; from 8 to 5 it is 0, so a count that has dropped lays no chips.
int growth(int before, int now) {
    return std::max(0, now - before);
}

BankerPlayerModel readPlayer(JsonView from) {
    return {.uid = from["uid"].asInt(),
            .sex = from["sex"].asInt(),
            .name = from["name"].asString(),
            .money = from["money"].asInt(),
            .cur_motoring = from["cur_motoring"].asInt()};
}

void handler_server_bet_err_uc(JsonView message) {
    GameToast::showGameToast(message["err_code"].asInt() == kOverTheLimit ? "押注已经超过最大上限。"
                                                                          : "金币不足，请充值。");
}

}  // namespace

// The base receives addresses inside the model, so it shares the countdown and the resync flag
// with the room. Its arguments come from the parameter because game_ and room_ are initialised
// only after the base.
BankerLink::BankerLink(const BankerGame& game)
    : ServerLink({.connection = game.connection,
                  .countdown = &game.state().after,
                  .resync = &(model().*game.resync)}),
      game_(game),
      room_(game.state()) {
    room_.infoReady = false;
}

// Shuts out round messages and clears the screen, but requests nothing itself: the layer's
// refresh(), which runs every 5 seconds, finds infoReady unset and asks for the full state.
void BankerLink::onResync() {
    room_.infoReady = false;
    if (auto* layer = BankerLayer::find(game_)) layer->myInit();
}

// The cases listed here are handled whatever infoReady says. The state reply has to be among them,
// because it is the message that sets infoReady; behind the gate it could never open it.
void BankerLink::handler_cmd(JsonView message) {
    using enum BankerCmd;
    switch (commandOf<BankerCmd>(message)) {
    case SERVER_LOGIN_ERR_UC: return logInfo("BankerLink [{}] login refused", game_.settingPrefix);
    case SERVER_INFO_SUCC_UC: return handler_server_info_succ_uc(message);
    case SERVER_PLAYER_INFO_SUCC_UC: return model().takeWallet(message);
    case SERVER_CHAT_SUCC_BC: return handler_server_chat_succ_bc(message);
    case SERVER_SHOW_UP_LIST_SUCC_UC: return handler_server_show_up_list_succ_uc(message);
    case SERVER_NEW_BANKER_BC: return handler_server_new_banker_bc(message);
    case SERVER_UPDATE_BANKER_BC: return handler_server_update_banker_bc(message);
    case SERVER_INFO_BANKER_UC: return handler_server_info_banker_uc(message);
    default:
        if (room_.infoReady) takeRoundMessage(message);
    }
}

void BankerLink::takeRoundMessage(JsonView message) {
    using enum BankerCmd;
    switch (commandOf<BankerCmd>(message)) {
    case SERVER_START_SUCC_BC: return handler_server_start_succ_bc(message);
    case SERVER_BET_SUCC_UC: return handler_server_bet_succ_uc(message);
    case SERVER_BET_ERR_UC: return handler_server_bet_err_uc(message);
    case SERVER_END_SUCC_UC: return handler_server_end_succ_uc(message);
    case SERVER_INFO_ERR_UC: return logInfo("BankerLink [{}] state refused", game_.settingPrefix);
    default: return;
    }
}

void BankerLink::handler_server_start_succ_bc(JsonView message) {
    takePhase(message);
    room_.clearRound();
    room_.banker_win_status = BankerRoomState::kUndecided;
    room_.banker_name.clear();
    room_.big_lose_name.clear();
    room_.player_ori = room_.big_lose_money = 0;
    if (auto* layer = BankerLayer::find(game_)) layer->handler_server_start_succ_bc();
}

void BankerLink::handler_server_bet_succ_uc(JsonView message) {
    room_.state = message["state"].asInt();
    // A copy, taken before takeCounts() overwrites my_counts. With 2 units before and 5 after,
    // myDiff becomes 3 and the layer throws chips for 60,000 gold.
    const auto mineBefore = room_.my_counts;
    takeCounts(message);
    for (int area = 0; area < game_.areaCount(); ++area) {
        // The own chip is thrown, so only what the others have added is laid.
        const int mine = growth(mineBefore[area], room_.my_counts[area]);
        room_.myDiff[area] = mine;
        room_.totalDiff[area] = mine > 0 ? growth(mine, room_.totalDiff[area]) : 0;
    }
    model().takeWallet(message);
    if (auto* layer = BankerLayer::find(game_)) layer->handler_server_bet_succ_uc();
    model().moneyChanged = true;
}

void BankerLink::handler_server_info_succ_uc(JsonView message) {
    const auto flag = static_cast<InfoFlag>(message["flag"].asInt());
    BankerLayer* layer = BankerLayer::find(game_);
    if (flag == InfoFlag::Full) {
        // Has to precede takePhase() and takeHistory(), since myInit() zeroes the phase, the
        // countdown and the last wins that those two store.
        if (layer) layer->myInit();
        room_.infoReady = true;
        takePhase(message);
        takeHistory(message);
    }
    room_.state = message["state"].asInt();
    // A refresh that arrives before a full state leaves only the phase in the room and draws
    // nothing.
    if (!room_.infoReady) return;
    if (room_.isSettled()) takeDraw(message);
    if (room_.isSettled() || room_.isBetting()) takeCounts(message);
    if (layer) layer->handler_server_info_succ_uc(flag);
}

// The whole result is stored before the layer is called, because the steps of its timeline read
// cards, wins and the outcome from the room seconds later.
void BankerLink::handler_server_end_succ_uc(JsonView message) {
    takePhase(message);
    takeDraw(message);
    takeCounts(message);
    takeHistory(message);
    room_.sys_banker = message["sys_banker"].asInt();
    room_.banker_win = message["banker_win"].asInt();
    room_.banker_name = message["banker_name"].asString();
    room_.banker_win_status = message["banker_win_status"].asInt();
    room_.player_win = message["player_win"].asInt();
    room_.win = message["win"].asInt();
    room_.player_ori = message["player_ori"].asInt();
    room_.big_win_name = message["big_win_name"].asString();
    room_.big_win_money = message["big_win_money"].asInt();
    room_.big_lose_name = message["big_lose_name"].asString();
    room_.big_lose_money = message["big_lose_money"].asInt();
    model().takeWallet(message);
    if (room_.win != 0) model().moneyChanged = true;

    // On the screen the timeline tells the result, so the toast is left for a player who is
    // elsewhere.
    if (auto* layer = BankerLayer::find(game_)) return layer->handler_server_end_succ_uc();
    announceResult();
}

void BankerLink::announceResult() const {
    if (room_.win == BankerRoomState::kPlayerWon) {
        GameToast::showGameToast(
            fmt::format("恭喜您在{}赢了，获得{}金币。", game_.roomName, room_.player_win));
    } else if (room_.win == BankerRoomState::kPlayerLost) {
        GameToast::showGameToast(
            fmt::format("很遗憾，您在{}输了，亏了{}金币。", game_.roomName, room_.player_win));
    }
}

void BankerLink::handler_server_chat_succ_bc(JsonView message) {
    const BuzzModel line{.uid = message["uid"].asInt(),
                         .type = message["type"].asInt(),
                         .vip = model().getVipLevel(message["vlevel"].asInt()),
                         .sex = message["sex"].asInt(),
                         .name = message["name"].asString(),
                         .text = message["content"].asString()};
    // The line goes into two lists: the layer takes lines off chatQueue one at a time, which
    // leaves chatHistory untouched.
    room_.chatQueue.enqueue2(line);
    room_.chatHistory.enqueue2(line);
    model().avatarQueue.insert(line.uid);
    if (auto* chat = director().scene().child<BankerChat>(game_.tags.chat)) chat->initChat();
}

void BankerLink::handler_server_show_up_list_succ_uc(JsonView message) {
    auto& queue = room_.bankerQueue;
    // The message holds the whole queue, so the old one is replaced and not extended.
    queue.clear();
    for (const JsonView player : message["players"]) {
        queue.push_back(readPlayer(player));
        // Set after push_back(), so the first in line gets 1.
        queue.back().queueIndex = static_cast<int>(queue.size());
    }
    if (auto* list = director().scene().child<BankerList>(game_.tags.queue)) list->updateBankerList();
}

void BankerLink::handler_server_new_banker_bc(JsonView message) {
    const BankerPlayerModel banker = readPlayer(message);
    // Compared before currentBanker is overwritten below. A repeated announcement of the same
    // banker brings neither the toast here nor the car in the layer.
    const bool changed = banker.uid != room_.currentBanker.uid;
    if (changed && model().isMyself(banker.uid)) {
        GameToast::showGameToast(fmt::format("大英雄{}轮到您上庄了哦！", game_.roomName));
    }
    room_.currentBanker = banker;
    room_.bankerUid = banker.uid;
    if (auto* layer = BankerLayer::find(game_))
        layer->handler_server_new_banker_bc(changed, message["cur_round"].asInt());
}

void BankerLink::handler_server_update_banker_bc(JsonView message) {
    room_.currentBanker.money = message["money"].asInt();
    if (auto* layer = BankerLayer::find(game_))
        layer->handler_server_update_banker_bc(message["cur_round"].asInt());
}

void BankerLink::handler_server_info_banker_uc(JsonView message) {
    BankerPlayerModel banker = readPlayer(message);
    // Keeps the value already stored and passes over what readPlayer() took from this message; the
    // other fields are replaced.
    banker.cur_motoring = room_.currentBanker.cur_motoring;
    room_.currentBanker = banker;
    room_.bankerUid = banker.uid;
    if (auto* layer = BankerLayer::find(game_))
        layer->handler_server_info_banker_uc(message["cur_round"].asInt());
}

void BankerLink::takePhase(JsonView message) {
    room_.state = message["state"].asInt();
    // The base was given the address of this variable as its countdown, so a value stored here
    // reaches it without a call.
    room_.after = message["after"].asInt();
    room_.timestamp = message["timestamp"].asInt();
}

void BankerLink::takeDraw(JsonView message) {
    read(message["banker_holes"], room_.banker_holes);
    read(message["banker_hole_type"], room_.banker_hole_type);
    // With dice, player_holes is one flat list in the message and goes into the first row; with
    // cards it is a list of lists, a row for each hand.
    if (game_.hasDice()) {
        read(message["player_holes"], room_.player_holes.front());
    } else {
        read(message["player_holes"], room_.player_holes);
    }
    read(message["player_hole_types"], room_.player_hole_types);
    read(message["wins"], room_.wins);
    read(message["type_ratios"], room_.type_ratios);
}

void BankerLink::takeCounts(JsonView message) {
    for (int area = 0; area < game_.areaCount(); ++area) {
        const int total = countAt(message["total_counts"], area);
        // Worked out before the old total is replaced: from 10 to 14 units gives 4, and a message
        // that repeats the total gives 0.
        room_.totalDiff[area] = growth(room_.total_counts[area], total);
        room_.total_counts[area] = total;
        room_.my_counts[area] = countAt(message["my_counts"], area);
    }
}

// Called for a full state and for a result; a refresh leaves the history as it is.
void BankerLink::takeHistory(JsonView message) {
    read(message["last_wins"], room_.last_wins);
}

}  // namespace cardhall
