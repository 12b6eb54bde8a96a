// The start screens, the account forms and the wait for a table.

#include "art/Table.h"

namespace art {
namespace {

void drawSplash(Canvas& c) {
    // The background fills the whole picture, so it has to come before the fan and the name.
    c.draw(background(), c.box());
    c.draw(cardFan(), around(c.box().at(0.5, 0.42), 420, 300));
    c.text("旺星阁", around(c.box().at(0.5, 0.68), 520, 130), kTitleInk);
}

// `only(2)` takes the second picture of a tab, so these two rows have full file names where the
// buttons have bare ones.
const Table kFrames{
    "Login/login.plist",
    {
        {"login-bg.png", {882, 56}, track()},
        {"loading.png", {56, 56}, chip(kGreen)},
        {"login-dialog-bg.png", {520, 260}, lightPanel()},
        {"login-point01.png", {16, 16}, badge(kSilver)},
        {"login-point02.png", {16, 16}, badge(kOrange)},
        {"user-change.png", {204, 58}, tab().only(2), "切换账号"},
        {"user-complete.png", {204, 58}, tab().only(2), "完善账号"},
        {"user-login", {180, 70}, button(kGreen), "登录"},
        {"user-modify", {180, 70}, button(kGreen), "修改"},
    },
};

// The fill has the size of the track `login-bg.png`, 882 x 56, and the two must change together.
// The splash's name climbs two folders out of `Login`.
const Table kFiles{
    "Login",
    {
        {"login-fg.png", {882, 56}, trackFill()},
        {"../../splash.jpg", kFullScreen, drawSplash},
    },
};

}  // namespace
}  // namespace art
