// The hand-type lottery, the prize wheel and the slot machine.

#include <fmt/format.h>

#include "art/Table.h"
#include "server/minigames/SlotPays.h"

namespace art {
namespace {

// Draws the boards, buttons and labels of three games, each with tables for its pictures. The
// prize wheel and the slot machine share a cabinet and a ring of lamps, and the lottery and the
// wheel share the multiple tabs. The boards are laid out in fixed pixels that belong to the sizes
// in the tables, so a size and its drawing have to change together. Pictures in a series choose
// their look by c.subject.number, and the pay table takes its figures from the server's own list.
constexpr Tone kNight{rgb(0x53268a), rgb(0x32125c), rgb(0x180730)};

/// A lamp of a running light.
void drawBulb(Canvas& c, Point at, bool lit) {
    // The halo goes under the bulb, so the bulb keeps a sharp edge.
    if (lit) c.soft(circle(at, 9), kGold.light, 4);
    c.fill(circle(at, 6), lit ? radial({kWhite, kGold.light, kGold.base}) : kOrange.shaded());
}

/// Lamps all round the box, of which every third is lit.
void drawBulbs(Canvas& c, Box box, int across, int down, int phase) {
    // The count runs on from side to side, so the pattern doesn't restart at the corners. It also
    // closes cleanly where the ring ends if the number of lamps divides by three: both callers
    // have 72, from 21 and 15 or 24 and 12 a side. Phases 1, 2 and 3 light lamp 2, 1 and 0 first,
    // so a rising phase moves the light against the drawing order.
    int count = phase;
    const auto side = [&](int lamps, Point from, Point to) {
        for (int i = 0; i < lamps; ++i) {
            // This stays below 1, so a side leaves its end corner to the next side and no lamp is
            // drawn twice.
            const double t = 1.0 * i / lamps;
            drawBulb(c, {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}, count++ % 3 == 0);
        }
    };
    // The sides follow one another clockwise, each starting where the last one ended; the running
    // count depends on that order.
    side(across, box.at(0, 0), box.at(1, 0));
    side(down, box.at(1, 0), box.at(1, 1));
    side(across, box.at(1, 1), box.at(0, 1));
    side(down, box.at(0, 1), box.at(0, 0));
}

/// A lacquered cabinet with a dark face `rim` pixels in from its edge.
void drawCabinet(Canvas& c, double rim, Tone face) {
    const Box body = c.box().inset(2);
    c.fill(rounded(body, 28), gilt());
    c.fill(rounded(body.inset(4), 24), vertical({kRed.base, kRed.dark}));
    // Starting 3 pixels further out than the face leaves a thin gold line round it. With a rim of
    // 26 the red band lies between 6 and 23 pixels from the edge, which is why the callers put
    // their lamps 15 in.
    c.fill(rounded(c.box().inset(rim - 3), 17), gilt());
    c.fill(rounded(c.box().inset(rim), 14), face.shaded());
}

// The hand-type lottery

void drawLotteryPanel(Canvas& c) {
    c.draw(panel(72), c.box());
    c.draw(title(), around({456, 40}, 280, 50), "时时彩");
    c.draw(plate(), around({496, 114}, 560, 52));
    c.draw(felt(), around({456, 270}, 520, 200));
    for (const double x : {266, 456, 646}) c.draw(well(), around({x, 270}, 118, 168));
    c.draw(banner(kSlate), around({456, 400}, 860, 44));
    c.text("随机投注", around({832, 236}, 96, 22), kGoldInk);
}

void drawWinningArea(Canvas& c) {
    constexpr Color kColours[] = {kGold.light, kWhite, kGreen.light};
    // The number isn't checked: it has to be 1 to 3, as the row's frames give it, or the index
    // leaves the array.
    c.draw(glowFrame(kColours[c.subject.number - 1]), c.box());
}

/// The verdict lands on the middle card, so only the picture's right half is used and the card stays
/// readable.
Style verdict(Tone tone) {
    return [=](Canvas& c) {
        // In a 200 x 100 picture this part starts at x 90 and is 110 x 100, so the seal is limited
        // by the height.
        const Box seal = c.box().part(0.45, 0, 0.55, 1).square();
        c.draw(medal(tone), seal);
        c.rotated(-12, seal.centre(), [&] { c.text(c.subject.caption, seal.part(0.17, 0.33, 0.66, 0.34)); });
    };
}

constexpr Size kMultipleTab{44, 104};
constexpr Size kRandomButton{96, 46};
constexpr Size kHandName{124, 56};

/// Picture 02 is the chosen one.
void drawMultiple(Canvas& c) {
    const bool chosen = c.subject.number == 2;
    drawSlab(c, c.box().inset(1), 12, chosen ? kOrange : kSlate);
    // The text box follows the width of the tab, so the same style fits the lottery's 44 pixel
    // tabs and the wheel's 54 pixel ones.
    c.text(c.subject.caption, around(c.box().centre(), c.box().w - 12, 28), chosen ? kWhiteInk : kGoldInk);
}

const Style kMultiple = Style(drawMultiple).frames(1, 2);

const Table kLotteryFrames{
    "Common/Caipiao/common-caipiao.plist",
    {
        {"caipiao-bg.png", {912, 560}, drawLotteryPanel},
        {"caipiao-btn", {130, 64}, button()},
        {"caipiao-ratio1", kMultipleTab, kMultiple, "x1"},
        {"caipiao-ratio5", kMultipleTab, kMultiple, "x5"},
        {"caipiao-random1", kRandomButton, button(kBlue), "1注"},
        {"caipiao-random5", kRandomButton, button(kBlue), "5注"},
        {"caipiao-win_anim", {156, 90}, Style(drawWinningArea).frames(1, 3)},
        {"caipiao-baozi.png", kHandName, label(kTitleInk), "豹子"},
        {"caipiao-shunjin.png", kHandName, label(kTitleInk), "顺金"},
        {"caipiao-jinhua.png", kHandName, label(kTitleInk), "金花"},
        {"caipiao-shunzi.png", kHandName, label(kTitleInk), "顺子"},
        {"caipiao-duizi.png", kHandName, label(kTitleInk), "对子"},
        {"caipiao-danpai.png", kHandName, label(kTitleInk), "单牌"},
        {"caipiao-succ.png", {200, 100}, verdict(kRed), "中奖"},
        {"caipiao-fail.png", {200, 100}, verdict(kSlate), "未中"},
    },
};

// The prize wheel

void drawWheelBoard(Canvas& c) {
    drawCabinet(c, 26, kNight);
    // The lamps go round a 740 x 530 box, where 21 and 15 a side give nearly equal steps of about
    // 35 pixels.
    drawBulbs(c, c.box().inset(15), 21, 15, 0);
    const Point middle = c.box().centre();
    for (const double y : {-190, -64, 64, 190}) {
        for (double x = -295; x <= 295; x += 118) {
            // Of the four rows of six cells, the inner two rows of four are left out for the
            // centre panel, which leaves 16 cells round the edge.
            if (std::abs(y) < 190 && std::abs(x) < 295) continue;
            const Box cell = around({middle.x + x, middle.y + y + 3}, 112, 116);
            c.fill(rounded(cell, 12), gilt());
            c.fill(rounded(cell.inset(2), 10), radial({kPurple.base, kPurple.dark}));
            c.fill(rounded(cell.part(0.06, 0.76, 0.88, 0.2), 10), kBlack.alpha(0.45));
        }
    }
    // Sized to the hole in the ring of cells: it keeps 9 pixels clear at the sides and 8 above and
    // below.
    const Box centre = around({middle.x, middle.y + 3}, 460, 248);
    c.fill(rounded(centre, 16), radial({kRed.base, kWine.base}));
    // The burst is a 560 pixel square, larger than the panel, so it is clipped to the panel's
    // rounded outline. The border comes afterwards to stay whole.
    c.clipped(rounded(centre, 16), [&] { c.draw(rays(), around({middle.x, middle.y + 20}, 560)); });
    c.stroke(rounded(centre, 16), gilt(), 3);
    // The prize is announced here in brown, so the plaque is light and its motto faint.
    const Box plaque = around({middle.x, middle.y - 80}, 440, 68);
    c.fill(pill(plaque), gilt());
    c.fill(pill(plaque.inset(4)), vertical({kGold.light, rgb(0xffdc7a)}));
    c.text("好 运 转 不 停", plaque.inset(40, 14), flatInk(kOrange.base.alpha(0.5), true));
}

void drawWheelTitle(Canvas& c) {
    c.draw(panel(), c.box());
    c.pictogram("🎡", c.box().part(0.15, 0.06, 0.7, 0.24));
    c.text("转\n转\n乐", c.box().part(0.15, 0.33, 0.7, 0.6), kTitleInk);
}

/// The slot machine puts its rules and back buttons on top of this one, so only its left end is solid.
void drawRecharge(Canvas& c) {
    // The fading tail starts at 0.2 of the width, or 45.6 of 228 pixels, beneath the 84 pixel
    // button drawn next, so no gap shows between them.
    c.fill(c.box().inset(0, 8).part(0.2, 0, 0.8, 1), horizontal({kGreen.dark, kGreen.dark.alpha(0)}));
    c.draw(button(kGreen), {0, 0, 84, c.box().h}, "充值");
}

constexpr Size kRatioTab{54, 104};

const Table kWheelFrames{
    "Lottery/lottery.plist",
    {
        {"lottery-title.png", {150, 400}, drawWheelTitle},
        {"lottery-start", {240, 100}, button(kGreen), "开始"},
        {"lottery-curlottery.png", {140, 148}, glowFrame()},
        {"lottery-x1", kRatioTab, kMultiple, "x1"},
        {"lottery-x2", kRatioTab, kMultiple, "x2"},
        {"lottery-x5", kRatioTab, kMultiple, "x5"},
        {"lottery-x10", kRatioTab, kMultiple, "x10"},
    },
};

const Table kWheelFiles{
    "Lottery",
    {
        {"bg.jpg", kFullScreen, background(kPurple)},
        {"bg.png", {770, 560}, drawWheelBoard},
    },
};

// The slot machine

constexpr Size kMachine{892, 500};
/// Where the broadcast bar lies on the machine.
const Box kMarquee{88, 0, 716, 52};

void drawMachine(Canvas& c) {
    drawCabinet(c, 26, kWine);
    // The reels are centred on 446, half the machine's width, and lie 245 apart. In each, the
    // arrows fit between the dark slot, 52 pixels from the middle, and the inner edge at 95.
    for (const double x : {201, 446, 691}) {
        const Box reel = around({x, 170}, 200, 196);
        c.fill(rounded(reel, 18), gilt());
        c.fill(rounded(reel.inset(5), 14), vertical({kFelt.dark, kFelt.light, kFelt.dark}));
        c.soft(around(reel.centre(), 104, 154), kBlack.alpha(0.6), 5);
        c.pictogram("right", around({x - 74, 170}, 26));
        c.pictogram("left", around({x + 74, 170}, 26));
    }
    c.fill(pill(kMarquee), gilt());
    c.fill(pill(kMarquee.inset(3)), kWine.dark);
    // The top of the desk, 396, is also where drawMachineLights() stops its lamps; move both
    // together.
    const Box desk{22, 396, 848, 96};
    c.draw(title(), around({446, 372}, 360, 34), "摇摇乐");
    c.fill(rounded(desk, 18), gilt());
    c.fill(rounded(desk.inset(3), 15), vertical({kRed.base, kRed.dark}));
    c.draw(well(), around({446, 445}, 270, 62));
}

void drawMachineLights(Canvas& c) {
    // The overlay has the machine's size, so the coordinates agree. The clip keeps lamps off the
    // desk, and the picture number serves as the phase, which makes the light run.
    c.clipped(Box{0, 0, c.box().w, 396}, [&] { drawBulbs(c, c.box().inset(15), 24, 12, c.subject.number); });
    // Clears the lamps over the broadcast bar and 6 pixels around it. It has to follow the drawing
    // of the lamps.
    c.erase(kMarquee.inset(-6));
}

/// The rows lie where the game puts its marker.
void drawPayTable(Canvas& c) {
    c.draw(panel(60), c.box());
    c.text("赔率", around({92, 35}, 120, 30), kTitleInk);
    // Rows are 44 apart. The ninth is centred at 441 and ends at 460, within the 480 pixel
    // picture; a tenth would be centred at 485, outside it.
    double y = 89;
    for (const standin::SlotPay& pay : standin::kSlotPays) {
        c.fill(rounded(around({92, y}, 148, 38), 8), kBlack.alpha(0.3));
        c.text(pay.name, around({47, y}, 46, 23));
        // Tests the first character: an empty example draws nothing, but the pointer must not be
        // null.
        if (*pay.example) c.text(pay.example, around({88, y + 2}, 30, 13), flatInk(kCream.dark));
        // Dividing by 100.0 keeps the fraction, so 250 is shown as x2.5.
        c.text(fmt::format("x{}", pay.percent / 100.0), around({135, y}, 54, 21), kGoldInk);
        y += 44;
    }
}

void drawSidePanel(Canvas& c) {
    c.draw(panel(56), c.box());
    c.text(c.subject.caption, around({c.box().w / 2, 33}, 120, 26), kTitleInk);
}

void drawLuckySuit(Canvas& c) {
    // The number is cast without a check, so the row's frames have to match the values of Suit,
    // starting at 0.
    const auto suit = static_cast<Suit>(c.subject.number);
    c.fill(ellipse(c.box()), gilt());
    c.fill(ellipse(c.box().inset(4)), kCream.light);
    const bool red = suit == Suit::Diamond || suit == Suit::Heart;
    c.fill(suitShape(suit, c.box().scaled(0.58)), red ? kRed.base : kSlate.dark);
}

void drawChangesLeft(Canvas& c) {
    c.text(fmt::format("{}次", c.subject.number), c.box(), kGoldInk);
}

constexpr Size kSlotButton{150, 70};
constexpr Size kWinningHand{160, 72};

const Table kSlotFrames{
    "Slot/slot.plist",
    {
        {"recharge", {228, 48}, pressable(drawRecharge)},
        {"slot-start", kSlotButton, button(kGreen), "开始"},
        {"slot-end", kSlotButton, button(kBlue), "结束"},
        {"slot-max", kSlotButton, button(), "最大"},
        {"slot-sub", {68, 68}, roundButton(kOrange), "", "minus"},
        {"slot-add", {68, 68}, roundButton(kOrange), "", "plus"},
        {"slot-change", {160, 62}, button(), "换牌", "refresh"},
        {"slot-ratio-bg.png", {184, 480}, drawPayTable},
        {"slot-tip-box.png", {176, 62}, glowFrame(kGold.light, 10)},
        {"slot-lucky-bg.png", {172, 184}, drawSidePanel, "幸运花色"},
        {"slot-change-bg.png", {172, 184}, drawSidePanel, "换牌机会"},
        {"slot-lucky{}.png", {92, 92}, Style(drawLuckySuit).frames(0, 3)},
        {"slot-tip-change{}.png", {110, 60}, Style(drawChangesLeft).frames(0, 3)},
        {"slot-win-type-light.png", {320, 320}, rays()},
        {"slot-win-light.png", {320, 320}, rays(kOrange.light)},
        {"slot-tip-wangpai.png", kWinningHand, label(kTitleInk), "王牌"},
        {"slot-tip-baozi.png", kWinningHand, label(kTitleInk), "豹子"},
        {"slot-tip-shunjin.png", kWinningHand, label(kTitleInk), "顺金"},
        {"slot-tip-dilong.png", kWinningHand, label(kTitleInk), "地龙"},
        {"slot-tip-shunzi.png", kWinningHand, label(kTitleInk), "顺子"},
        {"slot-tip-jinhua.png", kWinningHand, label(kTitleInk), "金花"},
        {"slot-tip-duizi.png", kWinningHand, label(kTitleInk), "对子"},
        {"slot-tip-erhua.png", kWinningHand, label(kTitleInk), "二花"},
        {"slot-tip-yihua.png", kWinningHand, label(kTitleInk), "一花"},
    },
};

// The lights are a separate series of the same size as bg.png, which itself has no lamps.
const Table kSlotFiles{
    "Slot",
    {
        {"bg.jpg", kFullScreen, background(kBlue)},
        {"bg.png", kMachine, drawMachine},
        {"slot-light-bg", kMachine, Style(drawMachineLights).frames(1, 3)},
    },
};

}  // namespace
}  // namespace art
