// The banker games: the ten-thousand-player room, dragon-tiger and fish-prawn-crab share one sheet.

#include <fmt/format.h>

#include "art/Table.h"

namespace art {
namespace {

// The cloths and the bet frames that lie over them share these sizes, so a rim always fits its own
// cloth.
constexpr Size kDoor{258, 212}, kDuel{314, 274}, kSymbol{278, 172};
constexpr Size kTopButton{64, 64}, kChip{88, 88}, kChipSeat{108, 108}, kHandBadge{96, 34}, kBowl{160, 150};

/// In the order of the dice's values.
constexpr struct {
    // numbered() counts through this order to name the dice pictures, so the first row becomes
    // dice 01 and the last 06. Reordering the rows would put the wrong symbols on the dice.
    const char *name, *caption, *pictogram;
    Tone tone;
} kSymbols[] = {
    {"hulu", "葫芦", "gourd", kBlue}, {"ji", "鸡", "🐓", kWine}, {"tongqian", "铜钱", "coin", kTeal},
    {"xia", "虾", "🦐", kTeal},     {"yu", "鱼", "🐟", kWine}, {"xie", "蟹", "🦀", kBlue},
};

void drawGourd(Canvas& c, Box box) {
    c.stroke(path("M50 16 C50 6 56 3 62 4", box), kGreen.base, box.w * 0.05);
    // The lower belly comes first, so the upper one covers the place where they overlap, between
    // 0.42 and 0.49 of the height. The red sash is then tied over that waist.
    for (const Box belly : {box.part(0.22, 0.42, 0.56, 0.55), box.part(0.32, 0.13, 0.36, 0.36)}) {
        c.fill(ellipse(belly), kOrange.shaded());
        c.stroke(ellipse(belly), kOrange.dark, box.w * 0.015);
        c.fill(ellipse(belly.part(0.2, 0.18, 0.22, 0.28)), kWhite.alpha(0.5));
    }
    c.stroke(path("M38 46 C46 51 54 51 62 46 M60 48 C70 50 74 58 82 56", box), kRed.base, box.w * 0.05);
}

/// The row's pictogram; there is no emoji for a gourd.
void drawSymbol(Canvas& c, Box box) {
    // The gourd is built from fractions of its box, so a box that is not square would stretch it.
    if (c.subject.pictogram == "gourd") return drawGourd(c, box.square());
    c.pictogram(c.subject.pictogram, box);
}

/// The cloth of a betting area, on which the chips lie.
Style cloth(Tone tone, const char* odds = "") {
    // `odds` is kept as a bare pointer until the style is painted, so it must outlive the style.
    // The string literals passed here do.
    return [=](Canvas& c) {
        const Box box = c.box();
        c.draw(felt({tone.base, tone.base.mixed(tone.dark, 0.6), tone.dark.mixed(kBlack, 0.4)}), box);
        // Doors and duels are taller than 200 and scale their contents: a duel of 274 gets a side
        // of about 115. The symbol areas, 172 high, use a fixed 84 and sit a little lower.
        const double side = box.h > 200 ? box.h * 0.42 : 84;
        const Point middle = box.at(0.5, box.h > 200 ? 0.52 : 0.57);
        const bool paired = !c.subject.pictogram.empty();
        // With a pictogram, the picture goes 68 to the left of the middle and the caption 68 to
        // the right; a caption alone takes the middle and the full side.
        if (paired) drawSymbol(c, around({middle.x - 68, middle.y}, side));
        c.faded(0.85, [&] {
            c.text(c.subject.caption,
                   around({middle.x + (paired ? 68 : 0), middle.y}, paired ? 96 : side, side), kTitleInk);
        });
        c.text(odds, around(box.at(0.5, 0.79), 120, 26), flatInk(kGold.light.alpha(0.8)));
    };
}

/// It lies over the chips, so it is no more than a rim: lit while pressed, and a veil while betting is
/// closed.
void drawBetFrame(Canvas& c) {
    // The inset is half of the widest stroke, 6, so the lit rim just touches the canvas edge
    // without being cut off.
    const Shape rim = rounded(c.box().inset(3), 15);
    if (c.subject.number == 1) return c.stroke(rim, kGold.light.alpha(0.5), 2);
    if (c.subject.number == 3) return c.fill(rim, kBlack.alpha(0.12));
    // Reached by frame 2, the pressed one, in the ranges the tables give. The fish-prawn-crab
    // frames stop at 2 and so have no veil.
    c.fill(rim, kGold.light.alpha(0.22));
    c.stroke(rim, kGold.light, 6);
}

void drawArrow(Canvas& c) {
    const Shape arrow = path("M32 6 L68 6 L68 48 L94 48 L50 94 L6 48 L32 48 Z", c.box());
    c.fill(arrow, kGreen.shaded());
    c.stroke(arrow, kWhite, 2.5);
}

void drawTray(Canvas& c) {
    const Shape tray = rounded(c.box().inset(1.5), 14);
    c.fill(tray, vertical({kWine.base.alpha(0.96), kWine.dark.alpha(0.96)}));
    c.stroke(tray, gilt(), 2.5);
}

/// A tray for an avatar, a name and an amount of gold, whose lines start at `x`.
Style nameplate(double x, double nameY, double goldY) {
    return [=](Canvas& c) {
        drawTray(c);
        // The plates end 12 before the right edge: a tray 360 wide with lines starting at 140 gets
        // plates of 208.
        const double width = c.box().w - x - 12;
        c.draw(plate(), {x, nameY - 19, width, 38});
        c.draw(plate(), {x, goldY - 19, width, 38}, "", "coin");
    };
}

void drawBankerSeat(Canvas& c) {
    // The seat's centre is the picture's, but all that it shows lies to the right of the avatar.
    c.draw(nameplate(142, 35, 87), {70, 0, 330, 130});
    // The medal spans 40 to 92 and so straddles the tray's left edge at 70; it has to be painted
    // after the tray.
    c.draw(medal(kRed), around({66, 65}, 52), "", "庄");
}

/// Rows of ten cells, 40 high, beside the names of the rows.
Style history(std::vector<const char*> names, double firstCell, double step) {
    return [=](Canvas& c) {
        drawTray(c);
        for (std::size_t row = 0; row < names.size(); ++row) {
            // Rows are counted up from the bottom, the last one centred 20 above the edge. Four
            // rows in a height of 163 fall at 23, 63, 103 and 143. Since `row` stays below the
            // size, the unsigned subtraction cannot wrap.
            const double y = c.box().h - 20 - 40.0 * (names.size() - 1 - row);
            c.text(names[row], around({52, y}, 28), kGoldInk);
            // The cells have to fit the tray: from 88 in steps of 32 the tenth is centred on 376
            // and ends at 390.5 of 402. With empty names the cells can start further left and be
            // wider, as the fish-prawn-crab history does. The first column is tinted gold.
            for (int column = 0; column < 10; ++column) {
                c.fill(rounded(around({firstCell + step * column, y}, step - 3, 30), 6),
                       column == 0 ? kGold.base.alpha(0.3) : kBlack.alpha(0.35));
            }
        }
    };
}

Style mark(Tone tone) {
    return [=](Canvas& c) {
        c.fill(ellipse(c.box()), tone.shaded());
        c.text(c.subject.caption, c.box().inset(4.5), flatInk(kWhite));
    };
}

void drawTip(Canvas& c) {
    c.fill(rounded(c.box(), 12), kBlack.alpha(0.45));
    c.text(c.subject.caption, c.box().inset(10, 4), flatInk(kGold.light));
}

/// Beneath the bowl, which stands on the picture's centre.
void drawDiceTip(Canvas& c) {
    // At the table's width of 336 the note starts at 262, clear of a bowl picture 160 wide on the
    // centre, which ends at 248.
    c.draw(drawTip, {c.box().w - 74, 50, 72, 76}, "中一赔1\n中二赔2\n中三赔3");
}

void drawDish(Canvas& c) {
    const Box dish = c.box().square().inset(4);
    c.soft(ellipse(dish.moved(0, 3)), kBlack.alpha(0.6), 5);
    c.fill(ellipse(dish), gilt());
    c.fill(ellipse(dish.inset(5)), radial({kRed.base, kRed.dark, kWine.dark}));
}

void drawShakenBowl(Canvas& c) {
    drawDish(c);
    // Over one run of the animation the lid circles the centre twice, 7 away from it. Whole turns
    // bring it back to where it began, so the frames can loop without a jump.
    const Box lid = around(c.box().centre().towards(c.subject.progress * 720, 7), 112);
    c.soft(ellipse(lid.moved(0, 4)), kBlack.alpha(0.6), 6);
    c.fill(ellipse(lid), radial({kWhite, kSilver.light, kSilver.base}));
    c.stroke(ellipse(lid.inset(7)), kBlue.base, 4);
    // The tilt also makes two full swings per run and is zero at both ends. At a progress of 0.125
    // the sine is 1 and the lid leans by the full 14 degrees.
    c.rotated(14 * std::sin(c.subject.progress * 4 * std::numbers::pi), lid.centre(), [&] {
        c.stroke(star(lid.centre(), 42, 33, 10), kBlue.base, 2);
        c.text("福", lid.scaled(0.42), flatInk(kBlue.dark, true));
    });
}

void drawDie(Canvas& c) {
    c.draw(die(), c.box(), "", " ");
    // The symbol goes on top of the finished die, at 0.7 of its size, and comes from the pictogram
    // that numbered() puts in the row.
    drawSymbol(c, c.box().scaled(0.7).moved(0, -1));
}

void drawQueuePanel(Canvas& c) {
    const Box box = c.box();
    c.draw(panel(56), box);
    c.draw(title(), {60, 8, box.w - 120, 44}, "上庄列表");
    c.fill(rounded({9, 60, box.w - 18, box.h - 130}, 6), kWine.base);
    // In a height of 450 the dark list area ends at 380 and this strip starts at 364, so it must
    // come second to cover the overlap.
    c.fill(rounded({10, box.h - 86, box.w - 20, 78}, 10), vertical({kCream.light, kCream.base}));
    c.text("上庄所需金币", {22, box.h - 74, 140, 28}, kBrownInk);
    c.text("低于此数下庄", {22, box.h - 40, 140, 28}, kBrownInk);
}

void drawBalance(Canvas& c) {
    constexpr struct {
        const char* caption;
        double y;
        Tone tone;
    } kRows[] = {{"庄家", 290, kRed}, {"本家", 180, kGreen}, {"最大赢家", 70, kPurple}};
    const Box box = c.box();
    c.draw(panel(62), box);
    c.draw(title(), {60, 10, box.w - 120, 46}, "本局结算");
    for (const auto& row : kRows) {
        // The rows are given from the bottom edge. In a height of 410 they are centred on 120, 230
        // and 340, and at 92 high they stay 18 apart.
        const double y = box.h - row.y;
        c.draw(listRow(), {18, y - 46, box.w - 36, 92});
        c.draw(ribbon(row.tone), {30, y - 26, 176, 52}, row.caption);
    }
}

// Builds the rows whose names follow a pattern: a cloth and a die for each symbol, then the badges
// for the ratios 1 to 10. The die number is padded to two digits, as in 01, but the ratio is not.
std::vector<Row> numbered() {
    std::vector<Row> rows;
    int face = 1;
    for (const auto& symbol : kSymbols) {
        rows.push_back({fmt::format("yuxiaxie-{}.png", symbol.name), kSymbol, cloth(symbol.tone),
                        symbol.caption, symbol.pictogram});
        rows.push_back(
            {fmt::format("yuxiaxie-dice{:02}.png", face++), {52, 52}, drawDie, "", symbol.pictogram});
    }
    for (int ratio = 1; ratio <= 10; ++ratio) {
        rows.push_back(
            {fmt::format("wanren-x{}.png", ratio), {44, 26}, badge(kOrange), fmt::format("×{}", ratio)});
    }
    return rows;
}

// Goes to the same sheet as kFrames below, so a name made by numbered() should not be listed there
// as well.
const Table kNumbered{"Wanren/wanren.plist", numbered()};

// Rows with several frames have names without an extension or with a place for the number, as the
// shaken bowl has. The back button is cut down to frame 1 and so spells out its full name.
const Table kFrames{
    "Wanren/wanren.plist",
    {
        {"wanren-dong.png", kDoor, cloth(kTeal), "东"},
        {"wanren-xi.png", kDoor, cloth(kBlue), "西"},
        {"wanren-nan.png", kDoor, cloth(kRed), "南"},
        {"wanren-bei.png", kDoor, cloth(kPurple), "北"},
        {"longhu-hu.png", kDuel, cloth(kRed, "1 赔 1"), "虎", "🐯"},
        {"longhu-he.png", kDuel, cloth(kTeal, "1 赔 8"), "和"},
        {"longhu-long.png", kDuel, cloth(kBlue, "1 赔 1"), "龙", "🐲"},
        {"wanren-bet", kDoor, Style(drawBetFrame).frames(1, 3)},
        {"longhu-bet", kDuel, Style(drawBetFrame).frames(1, 3)},
        {"yuxiaxie-bet", kSymbol, Style(drawBetFrame).frames(1, 2)},
        {"wanren-chip-bg.png", {170, 40}, plate(0.6)},
        {"wanren-arrow.png", {44, 48}, drawArrow},
        {"wanren-win.png", {68, 68}, medal(kRed), "", "赢"},
        {"wanren-fail.png", {60, 60}, medal(kSlate), "", "输"},

        {"wanren-chip-20000.png", kChip, chip(kGreen), "2万"},
        {"wanren-chip-100000.png", kChip, chip(kBlue), "10万"},
        {"wanren-chip-500000.png", kChip, chip(kRed), "50万"},
        {"wanren-chip-1000000.png", kChip, chip(kSlate), "100万"},
        {"wanren-unselect.png", kChipSeat, seeThrough()},
        {"wanren-select.png", kChipSeat, glowFrame(kGold.light, 24)},

        {"wanren-baozi.png", kHandBadge, badge(kPurple), "豹子"},
        {"wanren-shunjin.png", kHandBadge, badge(kRed), "顺金"},
        {"wanren-jinhua.png", kHandBadge, badge(kPink), "金花"},
        {"wanren-shunzi.png", kHandBadge, badge(kGreen), "顺子"},
        {"wanren-duizi.png", kHandBadge, badge(kBlue), "对子"},
        {"wanren-danpai.png", kHandBadge, badge(kSlate), "单牌"},
        {"yuxiaxie-bow.png", kBowl, drawDish},
        {"yuxiaxie-ani{:02}.png", kBowl, Style(drawShakenBowl).frames(1, 10)},

        {"wanren-my-bg.png", {360, 120}, nameplate(140, 35, 85)},
        {"wanren-ratio-bg.png", {470, 112}, drawTray},
        {"wanren-banker-bg.png", {400, 130}, drawBankerSeat},
        {"wanren-history1.png", {402, 163}, history({"东", "西", "南", "北"}, 88, 32)},
        {"longhu-history.png", {402, 123}, history({"虎", "和", "龙"}, 88, 32)},
        {"yuxiaxie-history.png", {402, 123}, history({"", "", ""}, 20, 39)},
        {"wanren-xin.png", {30, 22}, badge(), "新"},
        {"wanren-win-flag.png", {26, 26}, mark(kRed), "赢"},
        {"wanren-hostroy.png", {26, 26}, mark(kSlate), "输"},
        {"wanren-tip.png", {480, 30}, drawTip, "输赢按胜方牌型翻倍：豹子×5  顺金×4  金花×3  顺子×2"},
        {"longhu-tip.png", {190, 66}, drawTip, "K 最大，A 最小\n点数相同为和"},
        {"yuxiaxie-tip.png", {336, 160}, drawDiceTip},

        {"wanren-back01.png", kTopButton, roundButton().only(1), "", "back"},
        {"wanren-chat", kTopButton, roundButton(kBlue), "", "💬"},
        {"wanren-store", kTopButton, roundButton(kOrange), "", "🛒"},
        {"wanren-setting", kTopButton, roundButton(kPurple), "", "⚙️"},
        {"wanren-get-up", {150, 56}, button(), "我要上庄"},
        {"wanren-up", {110, 50}, button(kGreen), "申请上庄"},
        {"wanren-down", {110, 50}, button(kRed), "取消申请"},
        {"wanren-up-bg.png", {444, 450}, drawQueuePanel},
        {"wanren-balance.png", {520, 410}, drawBalance},
        {"wanren-face-bg.png", {646, 640}, panel()},
    },
};

// Names a folder where the two tables above name a .plist sheet.
const Table kFiles{
    "Wanren",
    {
        {"wanren-chat-bg.png", {740, 510}, panel()},
        {"bet_hint01.png", {54, 32}, badge()},
        {"bet_hint01_1.png", {76, 30}, badge(kGreen)},
    },
};

}  // namespace
}  // namespace art
