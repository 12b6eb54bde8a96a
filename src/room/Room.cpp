/*
 * Builds the table scene and turns the server's messages into calls of the handlers. A poll takes
 * the responses from the connection; take() deals with the connection's own events and passes
 * parsed packets to handler_cmd(), which filters them, checks their seats and calls the handler.
 * What the player presses comes back through actionCallBack(). Flags in the shared model tell the
 * poll and the filter when a new snapshot is needed or awaited. A wait for a snapshot that is not
 * stopped in time ends in a new connection and a new room.
 */
#include "room/Room.h"

#include <algorithm>

#include "core/Host.h"
#include "minigames/caipiao/Caipiao.h"
#include "room/layers/RoomAction.h"
#include "room/layers/RoomCard.h"
#include "room/layers/RoomChip.h"
#include "room/layers/RoomFooter.h"
#include "room/layers/RoomInfo.h"
#include "room/layers/RoomPlayer.h"
#include "room/layers/RoomTip.h"
#include "room/popups/PropPopup.h"
#include "room/popups/RoomBack.h"
#include "room/popups/RoomChat.h"
#include "room/popups/RoomProp.h"
#include "social/broadcast/Buzz.h"
#include "social/redpacket/RedScene.h"
#include "ui/Ui.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/dialogs/Setting.h"
#include "ui/effects/CommonTip.h"

namespace cardhall {
namespace {

using enum TableCmd;

enum Tag { kBarLayer = 10, kSeatLayer, kChipLayer, kCardLayer, kTipLayer, kChooserLayer = 16, kBuzz = 32 };

constexpr float kPollSeconds = 0.3f, kSnapshotPatience = 5;
constexpr int kUsualMaxRound = 20;

// In the order of the venue numbers, like the raise levels.
constexpr const char* kLevelPictures[] = {"room-junior.png", "room-middle.png", "room-snior.png",
                                          "room-tuhao.png", "room-jingying.png"};

/// Until the snapshot tells better.
PlayerModel ownProfile() {
    const GameModel& me = model();
    return {.seatid = me.seatid,
            .uid = me.uid,
            .name = me.name,
            .sex = me.sex,
            .money = me.money,
            .pay_total = me.pay_total,
            .cur_motoring = me.cur_motoring};
}

}  // namespace

Room::Room() {
    GameModel& game = model();
    host().getWhichScene("三张经典场");
    game.musicScene = game.inRoom = true;
    pictures().loadSheet("MyRes/Anima/anima.plist");
    pictures().loadSheet("MyRes/Room/room.plist");
    // A change noted before the room opened must not make the first poll ask for the player's
    // info.
    game.moneyChanged = false;
    listenForKeys();
    Sound::PlayBgSound(Sound::kTableMusic);

    game.reset();
    game.redSendList.clear();
    game.locationCode = game.roomLocationCode = location::kCardRoom;
    // Set before initRoom(), which shows it.
    game.max_round = kUsualMaxRound;
    // handler_cmd() drops nearly everything while either flag is set. A room opened because a wait
    // ran out would otherwise inherit the flag.
    game.roomResyncWait = game.switchingTable = false;

    addTable();
    // Must run before the first poll, as it fills the plain layer pointers that the message
    // handlers use.
    initRoom();
    schedule(&Room::updateGame, kPollSeconds);
    startWaitTableInfo();
}

void Room::addTable() {
    // The table stretches as the layout does, or the seats would leave it.
    add<Sprite>({.at = {center().x, -50}, .anchor = kBottom, .z = -2}, commonPicture("table.jpg"))
        .setScale(width() / kLayoutSize.width, height() / kLayoutSize.height);
    add<Sprite>({.at = center() + Point(0, 50), .z = -2}, "room-game.png");
    // A venue without a picture gets a table without one, rather than a read past the array.
    if (const int venue = model().venueIndex; venue >= 0 && venue < std::ssize(kLevelPictures)) {
        add<Sprite>({.at = center() + Point(120, 0), .z = -2}, kLevelPictures[venue]);
    }
}

void Room::initRoom() {
    auto& barLayer = add<Layer>({.tag = kBarLayer, .z = 10});
    info_ = &barLayer.add<RoomInfo>();
    footer_ = &barLayer.add<RoomFooter>();
    actionBar_ = &barLayer.add<RoomAction>({}, Selector(this, &Room::actionCallBack));

    seatLayer_ = &add<Layer>({.tag = kSeatLayer, .z = 20});
    for (int position = 0; position < kSeatCount; ++position) {
        // The index is the screen position, not the seat; viewOf() converts a seat before it looks
        // here.
        players_[position] = &seatLayer_->add<RoomPlayer>({.at = seatAnchor(position)}, position);
    }
    players_[kOwnPosition]->setSelector({this, &Room::timeoutCallback});
    players_[kOwnPosition]->setPlayer(ownProfile());

    // Starts below the cards at 40. Raised to kOverCards, 45, the chips pass over the cards but
    // stay under the tips at 50.
    chips_ = &add<RoomChip>({.tag = kChipLayer, .z = kUnderCards});
    cards_ = &add<RoomCard>({.tag = kCardLayer, .z = 40});
    tips_ = &add<RoomTip>({.tag = kTipLayer, .z = 50});
    chooserLayer_ = &add<Layer>({.tag = kChooserLayer, .z = 70});
    add<Buzz>({.at = {center().x, height() - 15}, .anchor = kTop, .tag = kBuzz, .z = 1000});
    effects_ = &add<CommonTip>({.z = 10000});

    info_->setMaxRound(model().max_round);
    resetRoom();
    footer_->setTipVisible(true);
    actionBar_->setPropEnable(false);
    actionBar_->setMiscVisible(false);
    effects_->showHint("准备中，请稍候...");
}

void Room::updateGame() {
    // Reading the flag clears it, so each poll sends at most one request however often the money
    // changed since the last.
    if (std::exchange(model().moneyChanged, false)) table::sendPlayerInfoRequest();
    // Returns before receive(), so that what has queued up is still there for doUpdateTableInfo()
    // to sort out.
    if (std::exchange(model().roomResync, false)) return doUpdateTableInfo();

    tableConnection().receive([this](TcpResponse& response) { take(response); });
}

void Room::take(TcpResponse& response) {
    switch (response.kind) {
    case TcpResponse::CONNECT_OK_RES:
        // Every connection needs its own login, also one made after a break, and the wait for the
        // snapshot starts afresh with it.
        table::sendLogin();
        startWaitTableInfo();
        break;
    case TcpResponse::RECV_DATA_RES:
        // A packet that does not parse is dropped, and the connection stays as it is.
        if (JPacket packet; packet.parse(std::move(response.text)) == 0) handler_cmd(packet.view());
        break;
    case TcpResponse::DISCONNECT_RES:
        // Only connects: the login follows when the poll meets CONNECT_OK_RES.
        tableConnection().connect();
        effects_->showHint("网络异常断开，正在自动重连中...");
        break;
    default: break;
    }
}

void Room::handler_cmd(JsonView message) {
    struct Handler {
        TableCmd command;
        void (Room::*handle)(JsonView);
        std::vector<std::string_view> seatKeys;
    };
    // The keys name the fields that must hold valid seats before the handler runs, so a handler
    // may use those as an index without a test. A new handler that does so must list its key here.
    // A prop message lists only the actor's seat, which is why showKick() looks its target up
    // through model().seat() and tests the result.
    static const Handler kHandlers[] = {
        {SERVER_LOGIN_SUCC_BC, &Room::handler_server_login_succ_bc, {"seatid"}},
        {SERVER_LOGOUT_SUCC_BC, &Room::handler_server_logout_succ_bc, {"seatid"}},
        {SERVER_TABLE_INFO_UC, &Room::handler_server_table_info_uc, {"seatid"}},
        {SERVER_READY_SUCC_BC, &Room::handler_server_ready_succ_bc, {"seatid"}},
        {SERVER_GAME_START_BC, &Room::handler_server_game_start_bc, {}},
        {SERVER_NEXT_BET_BC, &Room::handler_server_next_bet_bc, {"seatid"}},
        {SERVER_BET_SUCC_BC, &Room::handler_server_bet_succ_bc, {"seatid"}},
        {SERVER_BET_SUCC_UC, &Room::handler_server_bet_succ_uc, {"seatid"}},
        {SERVER_GAME_END_BC, &Room::handler_server_game_end_bc, {"win_seatid"}},
        {SERVER_GAME_PREREADY_BC, &Room::handler_server_game_preready_bc, {}},
        {SERVER_CHAT_BC, &Room::handler_server_chat_bc, {"seatid"}},
        {SERVER_FACE_BC, &Room::handler_server_face_bc, {"seatid"}},
        {SERVER_INTERFACE_BC, &Room::handler_server_interface_bc, {"fromid", "toid"}},
        {SERVER_PLAYER_INFO_BC, &Room::handler_server_player_info_bc, {"seatid"}},
        {SERVER_PROP_SUCC_BC, &Room::handler_server_prop_succ_bc, {"seatid"}},
        {SERVER_PROP_SUCC_UC, &Room::handler_server_prop_succ_uc, {}},
        {SERVER_PROP_ERR_UC, &Room::handler_server_prop_err_uc, {}},
        {SERVER_SEND_GIFT_SUCC_BC, &Room::handler_server_send_gift_succ_bc, {"from_seatid", "target_seatid"}},
    };

    const auto command = commandOf<TableCmd>(message);
    logDebug("Room::handler_cmd [{}]", static_cast<int>(command));
    // While a snapshot is awaited only that counts, and after the background the own removal, which no
    // snapshot follows.
    if (model().roomResyncWait && command != SERVER_TABLE_INFO_UC && !removes(message, model().seatid))
        return;
    // Stricter than the test above: during a switch even the own removal is dropped.
    if (model().switchingTable && command != SERVER_TABLE_INFO_UC) return;

    // The login's answers and the refusals, but for a prop's, change nothing.
    const auto handler = std::ranges::find(kHandlers, command, &Handler::command);
    if (handler == std::end(kHandlers))
        return logInfo("Room::handler_cmd no action for [{}]", static_cast<int>(command));
    for (std::string_view key : handler->seatKeys) {
        // One bad seat drops the whole message, before any part of it has changed the model.
        if (!isSeat(message[key].asInt()))
            return logWarning("Room::handler_cmd bad {} in [{}]", key, static_cast<int>(command));
    }
    (this->*handler->handle)(message);
}

void Room::startWaitTableInfo() {
    model().tableInfoReceived = false;
    // Removes a wait that is already running, so that each call gives the full time: begun at 0
    // seconds and again at 3, it runs out at 8, not at 5.
    unschedule(&Room::updateTableinfo);
    scheduleOnce(&Room::updateTableinfo, kSnapshotPatience);
}

void Room::stopWaitTableInfo() {
    model().tableInfoReceived = true;
    unschedule(&Room::updateTableinfo);
}

/// Starts over: the new room logs in as soon as it is connected.
void Room::updateTableinfo() {
    // The poll stops first, or this room could take the CONNECT_OK_RES that the new one needs for
    // its login.
    unschedule(&Room::updateGame);
    tableConnection().connect();
    director().show<Room>();
}

/// What came while the player was away gives way to a snapshot, but for the player's own removal.
void Room::doUpdateTableInfo() {
    // Empties the queue and keeps only what must still be handled. If anything is kept, no
    // snapshot is asked for and the next poll handles it as usual.
    std::vector<TcpResponse> kept = keptByResync(tableConnection().reset_response_queue(), model().seatid);
    if (!kept.empty()) return tableConnection().unget(std::move(kept));  // for the poll, as if never away
    // From here handler_cmd() lets through only a snapshot or the own removal. If neither comes,
    // the wait started below runs out and opens a new room, whose constructor clears the flag.
    model().roomResyncWait = true;
    table::sendTableInfoRequest();
    startWaitTableInfo();
}

/// A pop-up open over the table closes first, so that the back menu never opens beneath one.
bool Room::onBackKey() {
    if (!Popup::dismissTopmost(*this)) actionCallBack(static_cast<int>(ActionId::Back));
    return true;
}

// The one entry for actions: the action bar, the back key and the back and prop menus all call it
// with an ActionId, so a choice made in a menu that was opened here returns here.
void Room::actionCallBack(int id) {
    switch (static_cast<ActionId>(id)) {
    case ActionId::Call:
    // An automatic call takes the same way as a pressed one, with the same check of the gold.
    case ActionId::AutoCall: execCall(); break;
    case ActionId::Raise: execRaise(); break;
    case ActionId::Compare: execCompare(); break;
    case ActionId::See: execSee(); break;
    case ActionId::Fold: execFold(); break;
    case ActionId::AllIn: execAllin(); break;
    case ActionId::Ready:
        table::sendReady();
        hideActions();
        break;
    case ActionId::Chat: RoomChat::startRoomChat(); break;
    case ActionId::Store:
        QuickBuy::startQuickBuy(QuickBuy::Tab::Gold, {this, &table::sendPlayerInfoRequest});
        break;
    case ActionId::Settings: Setting::startSetting(Setting::Music::Table); break;
    case ActionId::LobbySettings: Setting::startSetting(); break;
    case ActionId::Back: RoomBack::startRoomBack({this, &Room::actionCallBack}); break;
    case ActionId::SwitchTable: switchTable(); break;
    case ActionId::Leave: leave(); break;
    case ActionId::FastBuy: execFastBuy(); break;
    case ActionId::PlayN: execPlayN(); break;
    case ActionId::Props: RoomProp::startRoomProp({this, &Room::actionCallBack}); break;
    case ActionId::Huanpai: PropPopup::start(PropType::Huanpai); break;
    case ActionId::Jinbi: PropPopup::start(PropType::Jinbi); break;
    case ActionId::Fanbei4: PropPopup::start(PropType::Fanbei4); break;
    case ActionId::Fanbei8: PropPopup::start(PropType::Fanbei8); break;
    case ActionId::Caipiao: Caipiao::startCaipiao(); break;
    case ActionId::NewRedPacket:
        // Cleared before the bar is told to show the state; the rest is the same as for an
        // ordinary red packet.
        model().redFlag = false;
        actionBar_->showRedPacketState();
        [[fallthrough]];
    case ActionId::RedPacket: RedScene::startRedScene(model().locationCode); break;
    }
}

void Room::switchTable() {
    // At a waiting table no switch is asked for: the room simply starts over on a new connection.
    if (model().state == kTableWaiting) return updateTableinfo();
    // Sets the flag and tests its old value in one step, so a second press during a switch sends
    // nothing.
    if (std::exchange(model().switchingTable, true)) return;
    effects_->showHint("换桌中，请稍候...");
    table::sendSwitchTable();
    // If no snapshot of another table arrives in time, the room starts over instead of staying
    // stuck behind the flag.
    startWaitTableInfo();
}

void Room::leave() {
    // The logout's answer is not awaited; the lobby opens at once.
    table::sendLogout();
    routes().showLobby();
}

}  // namespace cardhall
