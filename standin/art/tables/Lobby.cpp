// The lobby: its header, icons and footer, the venue cards and the three menus.

#include "art/Table.h"

namespace art {
namespace {

// The twelve main venue cards share this size: six with a drawn emblem and six, named with a `1`,
// with a plain pictogram. The lottery and slot cards beside the level cards are 40 shorter and
// give their own size.
constexpr Size kVenue{340, 330};
constexpr Size kLevel{278, 296};
constexpr Size kPagedVenue{220, 250};
constexpr Size kIcon{92, 92};
constexpr Size kFooterButton{196, 80};
constexpr Size kTitle{440, 54};

// Takes the box ready made, so a caller sets place and size together, usually as fractions of its
// own box.
void drawRaised(Canvas& c, const std::string& pictogram, Box box) {
    c.shadowed(kBlack.alpha(0.55), 7, 5, [&] { c.pictogram(pictogram, box); });
}

// The figure turns about the centre of its own box, so the tilt never moves it from where the
// caller put it. Caption and pictogram are optional because a chip needs only the first, a die
// only the second and a playing card neither.
void drawTilted(Canvas& c, const Style& style, Box box, double degrees, const std::string& caption = {},
                const std::string& pictogram = {}) {
    c.shadowed(kBlack.alpha(0.55), 6, 4,
               [&] { c.rotated(degrees, box.centre(), [&] { c.draw(style, box, caption, pictogram); }); });
}

void drawQuickStart(Canvas& c) {
    const Box b = c.box();
    drawRaised(c, "⚡", around(b.at(0.5, 0.42), b.h * 0.82));
    drawTilted(c, chip(kBlue), around(b.at(0.19, 0.72), b.h * 0.42), -14, "500");
    drawTilted(c, chip(kPurple), around(b.at(0.81, 0.72), b.h * 0.42), 14, "5万");
}

void drawCrowd(Canvas& c) {
    const Box b = c.box();
    for (int suit = 0; suit < 4; ++suit) {
        // Runs through -1.5, -0.5, 0.5 and 1.5, so the fan is symmetrical. The first card is
        // centred at 0.5 - 0.3 = 0.2 across and 0.58 + 2.25 * 0.04 = 0.67 down, tilted by -19.5
        // degrees; the second is at 0.4 and 0.59, tilted by -6.5. Squaring `side` is what lowers
        // the outer cards on both sides.
        const double side = suit - 1.5;
        // The shift binds before the `|`, so the suit goes above the low four bits and 13 into
        // them: the four cards are 13, 29, 45 and 61.
        drawTilted(c, playingCard(suit << 4 | 13),
                   around(b.at(0.5 + side * 0.2, 0.58 + side * side * 0.04), b.h * 0.4, b.h * 0.58),
                   side * 13);
    }
    // Drawn last, because its lower part overlaps the tops of the cards and has to cover them.
    drawRaised(c, "👑", around(b.at(0.5, 0.2), b.h * 0.46));
}

// The faces are pictograms, so the caption before each is passed as an empty string just to reach
// the last parameter. The upper die is drawn first and the two lower ones overlap it.
void drawSeafoodDice(Canvas& c) {
    const Box b = c.box();
    drawTilted(c, die(), around(b.at(0.5, 0.29), b.h * 0.52), 6, "", "🐟");
    drawTilted(c, die(), around(b.at(0.26, 0.7), b.h * 0.52), -14, "", "🦐");
    drawTilted(c, die(), around(b.at(0.74, 0.7), b.h * 0.52), 16, "", "🦀");
}

void drawDuel(Canvas& c) {
    const Box b = c.box();
    // Mirroring flips both the figure and its position: placed at 0.73, the dragon comes out at
    // about 0.27 on the left and faces the tiger at 0.75. To move it further left, raise the 0.73.
    c.mirrored([&] { drawRaised(c, "🐉", around(b.at(0.73, 0.42), b.h * 0.7)); });
    drawRaised(c, "🐯", around(b.at(0.75, 0.56), b.h * 0.62));
    c.text("VS", around(b.at(0.47, 0.84), b.h * 0.45, b.h * 0.26), kTitleInk);
}

void drawFunfair(Canvas& c) {
    const Box b = c.box();
    drawRaised(c, "🎡", around(b.at(0.32, 0.42), b.h * 0.74));
    // Comes second, so the machine lies over the wheel where the two overlap.
    drawRaised(c, "🎰", around(b.at(0.7, 0.62), b.h * 0.62));
}

/// A poster with a foot for two figures, which the game writes under these headings, 64 above the bottom.
Style levelCard(Tone tone) {
    // The style is run long after this function has returned, so it keeps its own copy of the
    // tone.
    return [=](Canvas& c) {
        const Box b = c.box();
        // Captures nothing and takes the pictogram from the subject of the canvas it is given.
        // That is why the card's pictogram is handed on to the poster below.
        const Style emblem = [](Canvas& stage) {
            drawRaised(stage, stage.subject.pictogram, around(stage.box().at(0.5, 0.42), 112));
        };
        // The empty caption keeps the poster from writing the heading, which the next line sets in
        // a fixed strip from 18 to 62 below the top.
        c.draw(poster(tone, emblem), b, "", c.subject.pictogram);
        c.text(c.subject.caption, {30, 18, b.w - 60, 44}, kTitleInk);
        // On a card 296 high the well runs from 180 to 258, so figures written 64 above the
        // bottom, at 232, fall inside it and below the headings at 200.
        c.draw(well(), {44, b.h - 116, b.w - 88, 78});
        // The headings are centred at 104 and 174, which is 35 to either side of 139, the middle
        // of a card 278 wide. These two numbers don't follow `b.w`, so a change to the width of
        // `kLevel` has to be carried over here by hand.
        c.text("底注", around({104, b.h - 96}, 60, 19), flatInk(kCream.base));
        c.text("准入", around({174, b.h - 96}, 60, 19), flatInk(kCream.base));
    };
}

void drawFooterButton(Canvas& c) {
    // Draws only the pictogram and caption, with no button body. The inset leaves 144 x 50 of the
    // 196 x 80 picture for them.
    c.shadowed(kBlack.alpha(0.6), 4, 2, [&] { drawContent(c, c.box().inset(26, 15), kGoldInk); });
}

/// A feature's icon, filling its picture: the picture is what a tap hits. Its later pictures glow, so it
/// pulses when they are played.
Style featureIcon(Tone tone, int pictures = 2) {
    const Style style = [=](Canvas& c) {
        const Box b = c.box();
        c.draw(roundButton(tone), b.inset(3), c.subject.caption, c.subject.pictogram);
        // The first picture is the resting state and ends here, without sparkle or glow. An icon
        // made with `pictures` set to 1 therefore never glows.
        if (c.subject.number == 1) return;
        // The sparkle moves on by 70 degrees with each picture: 45 for the second, 115 for the
        // third and 185 for the fourth. In a picture 92 wide it keeps about 39 from the centre.
        c.pictogram("sparkle", around(b.centre().towards(c.subject.number * 70 - 95, b.w * 0.42), 26));
        // Has to follow the drawing, as it works on what is already on the canvas.
        c.adjust(1, 1.12);
    };
    return style.frames(1, pictures);
}

void drawSheet(Canvas& c) {
    // In the 1280 x 480 picture the panel starts at 12 and is 540 high, so it would end at 552.
    // The lower 72 are cut off, and the sheet shows rounded corners at its top only.
    c.draw(panel(68), {0, 12, c.box().w, c.box().h + 60});
}

void drawOnlineLight(Canvas& c) {
    // The blurred ellipse goes under the sharp one of the same size, so just its halo shows. The
    // inset of 6 leaves room for that blur of 4 before the picture's edge.
    c.soft(ellipse(c.box().inset(6)), kGreen.light, 4);
    c.fill(ellipse(c.box().inset(6)), kGreen.shaded());
}

// Each row gives a name, a size, a style and then, where the style uses them, a caption and a
// pictogram. A style reads these two from its subject, which is how one `levelCard` or `poster`
// serves many rows. The paged cards leave the caption empty and put the pictogram in the middle
// through `icon()`.
const Table kVenues{
    "Lobby/lobby.plist",
    {
        {"lobby-venue-quick.png", kVenue, poster(kOrange, drawQuickStart), "快速开始"},
        {"lobby-venue-classes.png", kVenue, poster(kFelt, cardFan()), "经典三张"},
        {"lobby-venue-wanren.png", kVenue, poster(kPurple, drawCrowd), "万人场"},
        {"lobby-venue-yuxiaxie.png", kVenue, poster(kBlue, drawSeafoodDice), "鱼虾蟹"},
        {"lobby-venue-longhu.png", kVenue, poster(kTeal, drawDuel), "龙虎斗"},
        {"lobby-venue-yule.png", kVenue, poster(kPink, drawFunfair), "娱乐场"},
        {"lobby-venue-quick1.png", kVenue, poster(kOrange), "快速开始", "⚡"},
        {"lobby-venue-classes1.png", kVenue, poster(kFelt), "经典三张", "spade"},
        {"lobby-venue-wanren1.png", kVenue, poster(kPurple), "万人场", "👑"},
        {"lobby-venue-yuxiaxie1.png", kVenue, poster(kBlue), "鱼虾蟹", "🦀"},
        {"lobby-venue-longhu1.png", kVenue, poster(kTeal), "龙虎斗", "🐉"},
        {"lobby-venue-yule1.png", kVenue, poster(kPink), "娱乐场", "🎰"},

        {"lobby-sub-venue-junior.png", kLevel, levelCard(kFelt), "初级场", "coin"},
        {"lobby-sub-venue-middle.png", kLevel, levelCard(kBlue), "中级场", "coins"},
        {"lobby-sub-venue-snior.png", kLevel, levelCard(kPurple), "高级场", "ingot"},
        {"lobby-sub-venue-tuhao.png", kLevel, levelCard(kOrange), "土豪场", "diamond"},
        {"lobby-sub-venue-jingying.png", kLevel, levelCard(kSlate), "精英场", "👑"},
        {"lobby-sub-venue-quick", {254, 76}, button(kGreen), "快速开始", "⚡"},
        {"lobby-sub-venue-lottery.png", {340, 290}, poster(kPink), "幸运转盘", "🎡"},
        {"lobby-sub-venue-slot.png", {340, 290}, poster(kPurple), "老虎机", "🎰"},

        {"lobby-venue-junior.png", kPagedVenue, poster(kFelt, icon()), "", "coin"},
        {"lobby-venue-middle.png", kPagedVenue, poster(kBlue, icon()), "", "coins"},
        {"lobby-venue-snior.png", kPagedVenue, poster(kPurple, icon()), "", "ingot"},
        {"lobby-venue-tuhao.png", kPagedVenue, poster(kOrange, icon()), "", "diamond"},
        {"lobby-venue-menpai.png", kPagedVenue, poster(kSlate, icon()), "", "👑"},
        {"lobby-venue-lottery.png", kPagedVenue, poster(kPink), "幸运转盘", "🎡"},
        {"lobby-venue-slot.png", kPagedVenue, poster(kPurple), "老虎机", "🎰"},
        {"lobby-page-point-cur.png", {18, 18}, badge(kGold)},
        {"lobby-page-point-nocur.png", {18, 18}, badge(kSlate)},
    },
};

// The friend icon, 72 wide from 80, ends at 152, two short of the first-purchase icon at 154, so
// it can hardly grow. The god of wealth in Profile.cpp goes into the same plist, so a new name
// here must differ from his as well.
const Table kControls{
    "Lobby/lobby-csy.plist",
    {
        {"lobby-avatar-box.png", {88, 88}, frame()},
        {"lobby-money-bg.png", {260, 50}, plate()},
        {"lobby-tip-money.png", {58, 58}, icon(), "", "coin"},
        {"lobby-tip-rmb.png", {58, 58}, icon(), "", "diamond"},
        // Centred in a 116 x 40 button at the right end of its strip, in the lobby and in the market, and
        // clear of the amount before it.
        {"lobby-add", {40, 40}, roundButton(kGreen), "", "plus"},
        {"lobby-setting", {64, 64}, roundButton(kTeal), "", "⚙️"},
        {"lobby-online.png", {28, 28}, drawOnlineLight},

        {"lobby-footer.png", {kFullScreen.w, 94}, bar()},
        {"lobby-split.png", {3, 90}, divider()},
        {"lobby-store", kFooterButton, pressable(drawFooterButton), "商城", "🛒"},
        {"lobby-email", kFooterButton, pressable(drawFooterButton), "消息", "✉️"},
        {"lobby-task", kFooterButton, pressable(drawFooterButton), "任务", "📜"},
        {"lobby-event", kFooterButton, pressable(drawFooterButton), "活动", "🏮"},
        {"lobby-rank", kFooterButton, pressable(drawFooterButton), "排行", "🏆"},
        {"lobby-more", kFooterButton, pressable(drawFooterButton), "更多", "menu"},

        // Smaller than the others: it starts at 80 and the first-purchase icon, centred at 200, starts at
        // 154.
        {"lobby-friend", {72, 72}, featureIcon(kBlue), "好友", "💬"},
        {"lobby-csy-icon", kIcon, featureIcon(kRed), "财神", "ingot"},
        {"lobby-daily-lottery{}.png", kIcon, featureIcon(kPurple), "抽奖", "🎯"},
        {"lobby-safebox", kIcon, featureIcon(kTeal), "保险箱", "🔐"},
        {"lobby-baozi-btn", kIcon, featureIcon(kGreen), "萌宠", "🐆"},
        {"lobby-luckybag", kIcon, featureIcon(kOrange), "福袋", "purse"},
        {"lobby-business", kIcon, featureIcon(kBlue, 1), "交易所", "⚖️"},
        {"lobby-sb-icon", kIcon, featureIcon(kPink), "双倍", "diamond"},
        {"lobby-update_{}.png", kIcon, featureIcon(kGreen, 4), "更新", "up"},
        {"paygift-ani", kIcon, featureIcon(kPurple, 4), "首充", "🎁"},
        {"lobby-red", kIcon, featureIcon(kOrange), "红包", "🧧"},

        {"lobby-classes-tip.png", kTitle, title(), "经典三张"},
        {"lobby-yule-tip.png", kTitle, title(), "娱乐场"},
        {"lobby-more-tip.png", kTitle, title(), "更多"},
        {"lobby-exchange", {184, 72}, button(), "兑奖", "🎁"},
        {"lobby-record", {184, 72}, button(kBlue), "记录", "📒"},
        {"lobby-share", {184, 72}, button(kGreen), "分享", "💬"},
    },
};

// Headed by a folder and not by a plist, so the row's name is that of a picture in the folder.
const Table kFiles{
    "Lobby",
    {
        {"login-more.png", {1280, 480}, drawSheet},
    },
};

}  // namespace
}  // namespace art
