// Who sits where: the snapshot of the table, and players coming, going and getting ready.

#include "room/Room.h"
#include "room/SeatRecord.h"
#include "room/layers/RoomAction.h"
#include "room/layers/RoomCard.h"
#include "room/layers/RoomChip.h"
#include "room/layers/RoomFooter.h"
#include "room/layers/RoomInfo.h"
#include "room/layers/RoomPlayer.h"
#include "room/layers/RoomTip.h"
#include "room/popups/PropPopup.h"
#include "social/redpacket/RedTimer.h"
#include "ui/Ui.h"
#include "ui/effects/CommonTip.h"

namespace cardhall {
namespace {

// The order decides: a player who looked and then folded still has see at 1, but shows as Folded.
RoomCard::Flag flagOf(const PlayerModel& player) {
    if (player.status == PlayerModel::kFolded) return RoomCard::Flag::Folded;
    if (player.status == PlayerModel::kLostCompare) return RoomCard::Flag::Lost;
    return player.see == 1 ? RoomCard::Flag::Looked : RoomCard::Flag::None;
}

/// 0 while neither card has been played.
int multiplierOf(const PlayerModel& player) {
    // The 8x card is tested first and the two do not combine: with both above 1 the answer is 8.
    return player.fanbei8s > 1 ? 8 : player.fanbei4s > 1 ? 4 : 0;
}

/// The values that the table's messages bring of the own seat, which the model keeps beyond the table.
struct OwnValue {
    // The key only decides whether a message brought the value; the value itself is copied from
    // the seat's record.
    std::string_view key;
    int PlayerModel::*seat;
    ClockedInt GameModel::*own;
};

// Each row must name the same value three times over. A value added here must also be read into
// the record by SeatRecord, or an old one is copied.
constexpr OwnValue kOwnValues[] = {
    {"rmb", &PlayerModel::rmb, &GameModel::rmb},
    {"money", &PlayerModel::money, &GameModel::money},
    {"coin", &PlayerModel::coin, &GameModel::coin},
    {"exp", &PlayerModel::exp, &GameModel::exp},
    {"total_board", &PlayerModel::total_board, &GameModel::total_board},
    {"total_win", &PlayerModel::total_win, &GameModel::total_win},
    {"huanpai", &PlayerModel::huanpai, &GameModel::huanpai},
    {"jinbi", &PlayerModel::jinbi, &GameModel::jinbi},
    {"fanbei4", &PlayerModel::fanbei4, &GameModel::fanbei4},
    {"fanbei8", &PlayerModel::fanbei8, &GameModel::fanbei8},
};

}  // namespace

PlayerModel& Room::recordOf(JsonView message, std::string_view key) {
    // An absent key reads as 0 and so means seat 0. at() checks the number, where [] would not.
    return model().seatPlayers.at(message[key].asInt());
}

void Room::syncPlayerInfo(const PlayerModel& seat, JsonView record) {
    GameModel& me = model();
    // Compares addresses, not seat numbers, so the spare record that takeResults() fills for a
    // departed player can never reach the own account.
    if (&seat != &me.ownSeat() || !me.isMyself(seat.uid)) return;
    for (const OwnValue& value : kOwnValues) {
        // Messages may bring only some of the values. If one has "money" but no "coin", the own
        // money changes and the own coin stays, although an absent key reads as 0.
        if (record.has(value.key)) me.*value.own = seat.*value.seat;
    }
}

void Room::handler_server_table_info_uc(JsonView message) {
    GameModel& game = model();
    stopWaitTableInfo();
    game.roomResyncWait = false;
    if (std::exchange(game.switchingTable, false)) GameToast::showGameToast("换桌成功");
    effects_->hideHint();
    actionBar_->setMiscVisible(true);
    actionBar_->setActionVisible(false);
    actionBar_->setPropEnable(false);
    footer_->setTipVisible(false);

    // Nothing of what came before may turn up later: it may be of another table.
    unschedule(&Room::showWinCard);
    // A balance still waiting from the last hand would otherwise open over the new table and write
    // its seats' money.
    unschedule(&Room::showBalance);
    tips_->hideWinCard();
    timeoutCallback();
    // Everything below fills the emptied model, so nothing from the message may be stored before
    // this.
    game.reset();
    resetRoom();
    for (RoomPlayer* view : players_) view->reset();
    initRaise();

    game.max_round = message["max_round"].asInt();
    game.min_round = message["min_round"].asInt();
    game.seatid = message["seatid"].asInt();
    // The state and cur_seat must be in place before the players are restored: restoreSeat()
    // chooses between a hand and the ready marks by the one, restoreHand() starts the turn timer
    // by the other.
    game.state = message["state"].asInt();
    game.cur_seat = message["cur_seat"].asInt();
    game.allin = message["allin"].asInt();
    if (game.allin == 1) actionBar_->resetCallon();
    info_->setMaxRound(game.max_round);
    takeNumbers(message);

    // The chips of earlier bets are not known one by one, so the pot is laid out again from the
    // model's figures, which takeNumbers() has just set. They appear without delay and from no
    // seat.
    for (const ChipStack& stack : rules::potHeap(game)) {
        for (int i = 0; i < stack.count; ++i) chips_->sendBet(RoomChip::kFromNowhere, stack.value, 0);
    }
    for (JsonView entry : message["players"]) {
        if (PlayerModel* player = game.seat(entry["seatid"].asInt())) restoreSeat(*player, entry);
    }
    if (game.state == kTablePlaying) applyRule(rules::afterSnapshot);
    actionBar_->updatePlayNBox();
    RedTimer::reportLocation(location::kCardTable);
}

void Room::restoreSeat(PlayerModel& player, JsonView entry) {
    const int position = getPosBySeatid(player.seatid);
    readSnapshotSeat(player, entry);
    syncPlayerInfo(player, entry);
    // Only the own seat gets its car from a snapshot; for others, handler_server_login_succ_bc()
    // plays it as they sit down.
    if (model().isMyself(player.uid)) carAction(position, player.seatid);
    players_[position]->setPlayer(player);

    if (model().state == kTablePlaying) {
        restoreHand(player, entry);
    } else if (player.ready == 1) {
        tips_->showReady(position);
    } else if (position == kOwnPosition) {
        actionBar_->setReadyVisible(true);
    }
}

void Room::restoreHand(const PlayerModel& player, JsonView entry) {
    const int position = getPosBySeatid(player.seatid);
    cards_->showProp(position, RoomCard::Marker::CompareBan, player.jinbis);
    cards_->showProp(position, RoomCard::Marker::Multiplier, multiplierOf(player));
    cards_->showFlag(position, flagOf(player));
    // During a hand, ready at 1 stands for having been dealt in, as ante() sets it. Someone who
    // sat down since gets no cards.
    if (player.ready == 1) {
        cards_->showCard(position);
        // The own cards are turned up only if they had been looked at; otherwise they stay face
        // down.
        if (position == kOwnPosition && player.see == 1) showOwnCards(entry);
    }
    if (player.seatid == model().cur_seat) players_[position]->startTimer(kTurnSeconds);
}

void Room::handler_server_login_succ_bc(JsonView message) {
    PlayerModel& player = recordOf(message);
    readSeat(player, message);
    syncPlayerInfo(player, message);
    viewOf(player.seatid).setPlayer(player);
    carAction(getPosBySeatid(player.seatid), player.seatid);
}

void Room::handler_server_logout_succ_bc(JsonView message) {
    const int seat = message["seatid"].asInt();
    // For an opponent only his seat is cleared; the type matters for the own seat alone.
    if (!isMyPlayer(seat)) return vacate(seat);

    const auto type = static_cast<LogoutType>(message["type"].asInt());
    if (type == LogoutType::EnterAgain) {
        unscheduleAll();  // what arrives during the fade is for the new room
        director().show<Room>();
        return director().fadeThroughBlack(0.6f);
    }
    // Idle only adds the notice. It then leaves for the lobby like every type other than
    // EnterAgain.
    if (type == LogoutType::Idle) GameToast::showGameToast("您太久没有玩游戏，系统把您退出当前房间");
    model().ownSeat().reset();
    routes().showLobby();
}

void Room::vacate(int seat) {
    const int position = getPosBySeatid(seat);
    model().seatPlayers[seat].reset();
    players_[position]->reset();
    // Only his cards are cleared. What he has staked stays on the cloth, since nothing here
    // touches chips_.
    cards_->clear(position);
    tips_->hideReady(position);
}

void Room::handler_server_ready_succ_bc(JsonView message) {
    PlayerModel& player = recordOf(message);
    player.ready = 1;
    tips_->showReady(getPosBySeatid(player.seatid));
    Sound::playGameEffect(Effect::SayReady, player.sex);
}

void Room::handler_server_player_info_bc(JsonView message) {
    PlayerModel& player = recordOf(message);
    readPlayerInfo(player, message);
    viewOf(player.seatid).setMoney(player.money);
    actionBar_->updatePlayNBox();
    syncPlayerInfo(player, message);
    // Told last, when both the seat's record and the own account hold the new wallet.
    if (isMyPlayer(player.seatid)) PropPopup::walletArrived();
}

}  // namespace cardhall
