/*
 * Lets the player give one of his cars to the player uid_: a tap on the grid is checked against
 * the model, then sent to the server.
 */
#include "profile/card/PlayerCar.h"

#include "profile/card/CarGrid.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr int kCloseTag = 52;

}  // namespace

PlayerCar::PlayerCar(int uid) : Popup(kStyle, commonPicture("bg3.png")), uid_(uid) {
    addTitle("sendcar-tip.png");
    addCloseButton(kCloseTag);
    panel().add<CarGrid>({}, model().motoring, CarGridStyle{}, Selector(this, &PlayerCar::kxCallback));
}

void PlayerCar::kxCallback(int car) {
    const int owned = model().motoring[car - 1];
    if (owned < 1) return GameToast::showGameToast("无座驾可送哦！");
    // The last car of the model in use has to stay; with two of them, one can go.
    if (owned == 1 && model().cur_motoring == car)
        return GameToast::showGameToast("当前座驾不可以送出去哦！");
    sendCar(car);
}

void PlayerCar::sendCar(int car) {
    request(*this, api().doPlayerMotoringSend(std::to_string(uid_), car), [this, car](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("发送座驾错误");
        GameToast::showGameToast("发送座驾成功");
        // Only the sent model's count is taken from the answer. A failed sending leaves the pop-up
        // open for another try.
        model().motoring.setAt(car - 1, readCarCounts(reply.data()["pinfo"])[car - 1]);
        close();
    });
}

}  // namespace cardhall
