// The player card, the own profile, the mail panel, the leaderboards, the tasks and the TV.

#include <cmath>
#include <numbers>

#include "art/Table.h"

namespace art {
namespace {

constexpr Size kTab{204, 58};
constexpr Size kTitle{440, 54};
constexpr Size kStepper{46, 34};
constexpr Size kChannel{132, 54};
constexpr Size kPlace{84, 100};

/// The dot keeps to the left of the button, whose caption lies over the rest.
void drawRadio(Canvas& c) {
    const Box dot{1, 2, 34, 34};
    // Three ellipses on one centre, 34, 28 and 18 wide, each painted over the last: the gilt one
    // stays visible as a rim 3 wide.
    c.fill(ellipse(dot), gilt());
    c.fill(ellipse(dot.inset(3)), kCream.shaded());
    // Without `only(2)` the dot stays empty, which is how one function makes both the unselected
    // and the selected picture.
    if (c.subject.number == 2) c.fill(ellipse(dot.inset(8)), kRed.shaded());
}

Style placeMedal(Tone tone) {
    return [=](Canvas& c) {
        // The ribbon starts at 55 of 100, above the lower edge of the disc at 78, so the disc
        // painted next hides the join and only the tails show below it.
        c.fill(path("M22 55 L10 98 L30 90 L42 100 L50 62 L58 100 L70 90 L90 98 L78 55 Z", c.box()),
               kRed.shaded());
        const Box disc{4, 2, 76, 76};
        // A corner radius of half the width turns the slab into a circle.
        drawSlab(c, disc, disc.w / 2, tone);
        c.text(c.subject.caption, disc.scaled(0.62), inkOn(tone));
    };
}

/// A plump, bearded official in a red robe and a winged hat, who lifts an ingot.
void drawGodOfWealth(Canvas& c) {
    const Box b = c.box();
    // One full sine wave over the animation, so the lift is zero at both ends and the loop closes
    // without a jump. At a progress of 0.25 it is 0.02 of the height, or 8 in the picture of 400.
    const double lift = 0.02 * std::sin(2 * std::numbers::pi * c.subject.progress);
    // A whole run turns the rays by 22.5 degrees, so the loop is smooth only while their pattern
    // repeats at that angle.
    c.rotated(22.5 * c.subject.progress, b.centre(), [&] { c.draw(rays(), b); });
    c.draw(glow(), b.scaled(0.8));

    // The figure is built from back to front: robe, face, wings, hat, features, beard, ingot and
    // hands. Paths are written on a grid of 100 x 100 and stretched over the box.
    const Shape robe = path("M50 46 C28 46 16 64 17 86 C30 94 70 94 83 86 C84 64 72 46 50 46 Z", b);
    c.fill(robe, kRed.shaded());
    c.stroke(robe, gilt(), 4);
    const Box face = around(b.at(0.5, 0.38), b.w * 0.32, b.h * 0.3);
    c.fill(ellipse(face), radial({rgb(0xffe6c8), rgb(0xf6bf8e)}));
    for (const double side : {-1, 1}) {
        // Multiplying the lift by `side` makes the wings rock: one goes down as the other goes up.
        const Box wing = around(b.at(0.5 + 0.25 * side, 0.21 + lift * side), b.w * 0.17, b.h * 0.08);
        drawSlab(c, wing, wing.h / 2, kRed);
        c.fill(circle(b.at(0.5 + 0.1 * side, 0.41), b.w * 0.03), kPink.base.alpha(0.4));
    }
    const Shape hat =
        path("M33 31 C32 20 38 19 39 17 C39 6 61 6 61 17 C62 19 68 20 67 31 C56 26 44 26 33 31 Z", b);
    c.fill(hat, kRed.shaded());
    c.stroke(hat, gilt(), 4);
    c.pictogram("coin", around(b.at(0.5, 0.19), b.w * 0.1));
    c.stroke(path("M40 37 C42 34 45 34 47 37 M53 37 C55 34 58 34 60 37", b), kSlate.dark, 3);
    c.fill(path("M46 45 C47 50 53 50 54 45 Z", b), kRed.base);
    c.fill(path("M50 42 C45 40 42 46 37 47 C43 48 47 46 50 44 C53 46 57 48 63 47 C58 46 55 40 50 42 Z", b),
           kSlate.dark);
    // Starts on the face at 50 and ends at 63, over the robe that begins at 46, so it has to come
    // after both.
    c.fill(path("M43 50 C45 56 48 59 50 63 C52 59 55 56 57 50 C53 52 47 52 43 50 Z", b), kSlate.dark);

    c.pictogram("ingot", around(b.at(0.5, 0.74 + lift), b.w * 0.36));
    // The hands use the same lift as the ingot, so they stay on it as it moves, and are drawn
    // after it to lie in front.
    for (const double x : {0.35, 0.65}) c.fill(circle(b.at(x, 0.79 + lift), b.w * 0.04), rgb(0xfbd2a8));
}

/// A cabinet with a hole for the game, and under it a strip for the channels.
void drawTelevision(Canvas& c) {
    // In the 944 x 676 picture the hole is centred at 472, 289 and runs from 22 to 922 across and
    // from 22 to 556 down. The cabinet ends at 664, which leaves 108 under the hole for the strip.
    const Box hole = around({c.box().w / 2, c.box().h / 2 - 49}, 900, 534);
    const Box cabinet{0, 0, c.box().w, c.box().h - 12};
    drawSlab(c, cabinet, 26, kWine);
    // The negative inset enlarges the box by 5 on each side, so a gilt rim remains around the
    // hole.
    c.fill(rounded(hole.inset(-5), 8), gilt());
    // Must follow the cabinet and the rim, since a later fill would close the hole again.
    c.erase(rounded(hole, 4));
    // The slits stand 14 apart from 640, the last one ending at 828, and go from 592 to 634,
    // inside the strip.
    for (int slit = 0; slit < 14; ++slit)
        c.fill(rounded({640.0 + 14 * slit, hole.y + hole.h + 36, 6, 42}, 3), kBlack.alpha(0.55));
}

// A plain function converts to a style by itself in the row for the unselected radio button, but
// `only` is a member of `Style`, so the selected one has to be wrapped first.
const Table kUser{
    "User/user.plist",
    {
        {"user-info", kTab, tab(), "个人信息"},
        {"user-carport", kTab, tab(), "车库"},
        {"user-zhiyuan", kTab, tab(), "支援"},
        {"user-modify-info", {160, 60}, button(), "修改资料"},
        {"user-modify-avatar", {160, 60}, button(), "更换头像"},
        {"user-change", {190, 66}, button(kBlue), "切换账号"},
        {"user-complete", {190, 66}, button(kGreen), "完善账号"},
        {"user-radio-unselect.png", {82, 38}, drawRadio},
        {"user-radio-select.png", {82, 38}, Style(drawRadio).only(2)},
        {"modify-tip.png", kTitle, title(), "修改资料"},
        {"sendcar-tip.png", kTitle, title(), "赠送座驾"},

        {"sendmail-tip.png", kTitle, title(), "发送邮件"},
        {"lobby-email-frame01.png", {226, 36}, inputBox()},
        {"lobby-email-frame02.png", {296, 62}, inputBox()},
        {"lobby-email-num.png", {100, 36}, well()},
        {"lobby-email-add-prop", {80, 32}, button(), "附件"},
        {"lobby-email-add", kStepper, button(kGreen), "", "plus"},
        {"lobby-email-sub", kStepper, button(kRed), "", "minus"},
        {"lobby-email-left", kStepper, button(), "", "left"},
        {"lobby-email-right", kStepper, button(), "", "right"},
    },
};

// Room.cpp and RoomPopups.cpp have tables for this plist too, so a name has to be unique across
// all of them.
const Table kAtTable{
    "Room/room.plist",
    {
        {"room-tiren", {76, 76}, roundButton(kPurple), "踢"},
    },
};

const Table kRankFiles{
    "Rank",
    {
        {"line.png", {780, 3}, divider()},
    },
};

const Table kRanks{
    "Rank/rank.plist",
    {
        {"rank-money", kTab, tab(), "金币榜"},
        {"rank-todayrmb", kTab, tab(), "今日充值榜"},
        {"rank-lastrmb", kTab, tab(), "昨日充值榜"},
        {"rank-level", kTab, tab(), "等级榜"},
        {"rank01.png", kPlace, placeMedal(kGold), "1"},
        {"rank02.png", kPlace, placeMedal(kSilver), "2"},
        {"rank03.png", kPlace, placeMedal(kBrown), "3"},
    },
};

const Table kTasks{
    "Task/task.plist",
    {
        {"task-sys", kTab, tab(), "系统任务"},
        {"task-daily", kTab, tab(), "每日任务"},
        {"task-online", kTab, tab(), "参拜财神"},
        {"task-icon.png", {124, 124}, medal(), "", "coins"},
        {"task-get01.png", {180, 70}, button(kGreen).only(1), "领取"},
        {"task-get03.png", {160, 90}, stamp(), "已领取"},
    },
};

// `frames` makes the four pictures, and the drawing tells them apart by `progress` alone.
const Table kGodOfWealth{
    "Lobby/lobby-csy.plist",
    {
        {"lobby-csy", {400, 400}, Style(drawGodOfWealth).frames(1, 4)},
    },
};

const Table kChannels{
    "TV/tv.plist",
    {
        {"tv-wanren", kChannel, tab(), "万人场"},
        {"tv-caipiao", kChannel, tab(), "时时彩"},
        {"tv-longhu", kChannel, tab(), "龙虎斗"},
        {"tv-yuxiaxie", kChannel, tab(), "鱼虾蟹"},
        {"tv-close", {60, 60}, roundButton(), "", "close"},
    },
};

// The size belongs to the fixed numbers in `drawTelevision`: the hole is centred from it, but the
// slits start at 640 whatever the width.
const Table kTelevision{
    "TV",
    {
        {"tv-bg.png", {944, 676}, drawTelevision},
    },
};

}  // namespace
}  // namespace art
