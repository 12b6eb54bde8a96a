#include "lobby/PreRoom.h"

#include "lobby/Lobby.h"
#include "net/ComTcpClient.h"

namespace cardhall {
namespace {

constexpr const char* kLines[] = {"玩命加载中      ", "玩命加载中 .    ", "玩命加载中 . .  ", "玩命加载中 . . ."};
constexpr float kLoginPatience = 15;

}  // namespace

PreRoom::PreRoom() {
    model().musicScene = false;
    Sound::StopBgSound();
    add<Sprite>({.at = center()}, commonPicture("bg1.jpg"));
    line_ = &add<Label>({.at = {center().x + 170, 50}, .anchor = kLeft, .tag = 10}, kLines[0], 24);
    add<Sprite>({.at = {center().x + 100, 50}}, "loading.png").run(act::forever(act::rotateBy(1.5f, -360)));
    schedule(&PreRoom::update, 0.3f);
    schedule(&PreRoom::updateGame, 0.3f);
    connect();
}

void PreRoom::update() {
    line_->setText(kLines[dots_++ % std::size(kLines)]);
}

BODY

}  // namespace cardhall
