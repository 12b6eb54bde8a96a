#include "login/ConflictNotices.h"

#include "core/Host.h"
#include "core/MiscValue.h"
#include "login/AutoLogin.h"
#include "login/Login.h"
#include "net/timers/HeartBeatTimer.h"

namespace cardhall {

ConflictNotice::ConflictNotice(std::string title, std::string message) {
    add<ColorLayer>({}, Color{246, 220, 183}, 255);
    auto& panel = add<Sprite>({.at = center(), .tag = 10}, commonPicture("bg14.png"));
    const float w = panel.width();
    // The panel is dark and these texts are brown, so they get a sheet of paper to stand on.
    panel.add<NineSlice>({.at = {w / 2, 275}}, "common-input-bg2.png", Size(w - 36, 220));
    panel.add<Label>({.at = {w / 2, 344}}, std::move(title), 36, kBrown);
    panel.add<Label>({.at = {30, 209}, .anchor = kBottomLeft}, std::move(message), 30, Color{54, 31, 18},
                     TextBox{.width = w - 60});
    addButton(panel, {.at = {w / 2, 100}, .tag = 21}, "common-ok", {this, &ConflictNotice::kxCallback});
}

void MulLoginScene::kxCallback() {
    if (host().getLoginSetting() == 1) {
        miscValue().plogin = MiscValue::kPartnerPending;
        director().show<AutoLogin>();
    } else {
        model().fromMulLogin = true;
        director().show<Login>();
    }
}

void RepeatLoginScene::onEnter() {
    // Every later beat would be refused the same way and put up this notice anew, every ten seconds.
    HeartBeatTimer::getInstance().stopScheduler();
}

void RepeatLoginScene::kxCallback() {
    director().end();
}

}  // namespace cardhall
