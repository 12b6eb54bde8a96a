#include "login/PreAutoLogin.h"

namespace cardhall {
namespace {

enum Tag { kCountdown = 10, kCancel = 11, kFirstDot = 20 };

constexpr int kDots = 4;

}  // namespace

PreAutoLogin::PreAutoLogin() : Popup(kStyle, "login-dialog-bg.png") {
    const Point middle = panel().center();
    panel().add<Label>({.at = middle + Point(0, 40), .tag = kCountdown}, "", 24, Color{127, 127, 127});
    showSeconds();
    for (int dot = 0; dot < kDots; ++dot) {
        const Point position = middle + Point(30 * dot - 45, 0);
        panel().add<Sprite>({.at = position}, "login-point01.png");
        panel().add<Sprite>({.at = position, .tag = kFirstDot + dot, .visible = dot == 0},
                            "login-point02.png");
    }
    addButton(panel(), {.at = {middle.x, 10}, .anchor = kBottom, .tag = kCancel}, "common-cancel",
              {this, [this] { closeAndReport(0); }}, {213, 81});
    schedule(&PreAutoLogin::update, 1);
    schedule(&PreAutoLogin::updatePoint, 0.3f);
}

void PreAutoLogin::showSeconds() {
    panel().child<Label>(kCountdown)->setText(fmt::format("剩余 {} 秒自动登陆游戏", secondsLeft_));
}

void PreAutoLogin::update() {
    if (--secondsLeft_ == 0) return closeAndReport(1);
    showSeconds();
}

void PreAutoLogin::updatePoint() {
    brightDot_ = (brightDot_ + 1) % kDots;
    for (int dot = 0; dot < kDots; ++dot) panel().child(kFirstDot + dot)->setVisible(dot == brightDot_);
}

bool PreAutoLogin::onTouchBegan(const Touch& touch) {
    if (!isOnPanel(touch.location)) close();
    return true;
}

}  // namespace cardhall
