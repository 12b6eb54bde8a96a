/*
 * Shows an animated loading line while it tries to log in to the chosen venue's table server.
 * `connect()` opens an attempt, and `updateGame()` polls the connection every 0.3 seconds and
 * passes what arrives to `take()`. That logs in once connected, then opens the room or calls
 * `attemptFailed()`, which grants one more attempt before returning to the lobby.
 */
#include "lobby/PreRoom.h"

#include "lobby/Lobby.h"
#include "room/Room.h"

namespace cardhall {
namespace {

constexpr const char* kLines[] = {"玩命加载中      ", "玩命加载中 .    ", "玩命加载中 . .  ",
                                  "玩命加载中 . . ."};
constexpr float kLoginPatience = 15;

}  // namespace

PreRoom::PreRoom() {
    model().musicScene = false;
    Sound::StopBgSound();
    addBackground(*this, commonPicture("bg1.jpg"));
    line_ = &add<Label>({.at = {center().x + 170, 50}, .anchor = kLeft, .tag = 10}, kLines[0], 24);
    add<Sprite>({.at = {center().x + 100, 50}}, "loading.png").run(act::forever(act::rotateBy(1.5f, -360)));
    schedule(&PreRoom::update, 0.3f);
    schedule(&PreRoom::updateGame, 0.3f);
    connect();
}

void PreRoom::update() {
    line_->setText(kLines[dots_++ % std::size(kLines)]);
}

void PreRoom::connect() {
    const JsonView venue = gameConfig()["venues"][model().venueIndex];
    tableConnection().set_host_port(venue["ip"].asString(), venue["port"].asInt());
    tableConnection().connect();
}

void PreRoom::updateGame() {
    tableConnection().receive([this](const TcpResponse& response) { take(response); });
}

void PreRoom::take(const TcpResponse& response) {
    switch (response.kind) {
    case TcpResponse::CONNECT_OK_RES:
        table::sendLogin();
        // The 15 seconds start once the connection stands, so they limit the wait for the login
        // answer, not for the connection itself.
        return scheduleOnce(&PreRoom::attemptFailed, kLoginPatience);
    case TcpResponse::RECV_DATA_RES: {
        // Text that cannot be unscrambled becomes a null value, so the command check below handles
        // it too.
        const Json::Value message = unscrambled(response.text).value_or(Json::Value());
        if (commandOf<TableCmd>(message) != TableCmd::SERVER_LOGIN_SUCC_UC) return attemptFailed();
        director().show<Room>();
        return;
    }
    case TcpResponse::CONNECT_ERROR_RES:
    case TcpResponse::DISCONNECT_RES: return attemptFailed();
    case TcpResponse::SEND_DATA_OK_RES: return;
    }
}

void PreRoom::attemptFailed() {
    // The patience timer may still be running after a refused login or a lost connection, and
    // would cut the second attempt short.
    unschedule(&PreRoom::attemptFailed);
    // Nothing more of this attempt may count against the next.
    tableConnection().disconnect(true);
    while (tableConnection().receive([](const TcpResponse&) {})) continue;
    // `exchange` returns the old flag: the first failure finds false and reconnects after 2
    // seconds, the second finds true and falls through to the lobby.
    if (!std::exchange(secondAttempt_, true)) return scheduleOnce(&PreRoom::connect, 2);
    GameToast::showGameToast("网络异常，连接不成功");
    director().show<Lobby>();
}

}  // namespace cardhall
