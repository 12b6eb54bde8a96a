/*
 * Draws a named picture into a square box. drawPictogram looks the name up in two tables: kPainted
 * holds functions that paint in colour, kStroked holds line paths that are all stroked in one
 * style. A name in neither is shown as an emoji bitmap or set as text, unless it consists of
 * lower-case letters alone, which throws. Coordinates are fractions of the box or lie on the 100 x
 * 100 grid of path(), so pictures scale with the box. Later fills cover earlier ones, so the order
 * of the calls is part of each drawing.
 */
#include "art/draw/Pictograms.h"

#include <map>
#include <stdexcept>

#include "art/draw/Fonts.h"

namespace art {
namespace {

// Each stack is drawn from the bottom coin up, so that every coin covers part of the one below. In
// the stack of five, the lowest face starts at 0.8 - 0.29 = 0.51 of the height and the highest at
// 0.11. The single coin comes last because it stands in front of both stacks.
void drawCoins(Canvas& c, Box b) {
    const auto stack = [&](double left, double bottom, int count) {
        for (int i = 0; i < count; ++i) {
            const Box top = b.part(left, bottom - 0.29 - 0.1 * i, 0.46, 0.2);
            // The side of the coin: it starts a fifth of the face's height lower and reaches below
            // it, and the face then hides its upper part.
            c.fill(rounded({top.x, top.y + top.h * 0.2, top.w, top.h * 1.1}, top.h * 0.5),
                   horizontal({kGold.dark, kGold.base, kGold.dark}));
            c.fill(ellipse(top), vertical({kGold.light, kGold.base}));
            c.stroke(ellipse(top.scaled(0.68)), kGold.dark.alpha(0.45), b.w * 0.012);
        }
    };
    stack(0.3, 0.8, 5);
    stack(0.02, 0.95, 4);
    drawCoin(c, b.part(0.44, 0.44, 0.54, 0.54));
}

// Painted from back to front: the far rim, the dome, then the hull, whose sagging upper edge hides
// the lower part of the dome.
void drawIngot(Canvas& c, Box b) {
    c.fill(ellipse(b.part(0.06, 0.33, 0.88, 0.26)), kGold.dark);
    c.fill(ellipse(b.part(0.27, 0.16, 0.46, 0.5)), kGold.shaded());
    const Shape hull = path("M2 34 C25 58 75 58 98 34 C94 62 82 84 50 84 C18 84 6 62 2 34 Z", b);
    c.fill(hull, vertical({kGold.light, kGold.base, rgb(0xd4861a)}));
    c.stroke(hull, kGold.dark, b.w * 0.02);
    c.fill(ellipse(b.part(0.36, 0.22, 0.14, 0.09)), kWhite.alpha(0.8));
}

void drawDiamond(Canvas& c, Box b) {
    // The eight facets fill the outline stroked below without gaps, so a corner that moves must
    // move in each facet that shares it and in the outline.
    constexpr std::pair<const char*, unsigned> kFacets[] = {
        {"M24 14 L3 40 L30 40 Z", 0x7fdcff},  {"M24 14 L30 40 L50 14 Z", 0xd8f7ff},
        {"M50 14 L30 40 L70 40 Z", 0x9ae8ff}, {"M50 14 L70 40 L76 14 Z", 0xeafcff},
        {"M76 14 L70 40 L97 40 Z", 0x4fbdf7}, {"M3 40 L50 92 L30 40 Z", 0x2b9be8},
        {"M30 40 L50 92 L70 40 Z", 0x62d0ff}, {"M70 40 L50 92 L97 40 Z", 0x1a6fd0},
    };
    c.stroke(path("M24 14 L76 14 L97 40 L50 92 L3 40 Z", b), kBlue.dark, b.w * 0.05);
    for (const auto& [facet, color] : kFacets) c.fill(path(facet, b), rgb(color));
    c.fill(star(b.at(0.27, 0.24), b.w * 0.17, b.w * 0.035, 4), kWhite);
}

void drawVoucher(Canvas& c, Box b) {
    c.rotated(-14, b.centre(), [&] {
        const Shape ticket =
            path("M6 22 L94 22 L94 41 C84 42 84 58 94 59 L94 78 L6 78 L6 59 C16 58 16 42 6 41 Z", b);
        c.fill(ticket, kRed.shaded());
        c.stroke(ticket, gilt(), b.w * 0.045);
        c.text("券", b.scaled(0.42), kGoldInk);
    });
}

void drawPurse(Canvas& c, Box b) {
    // The middle coin comes last and sits higher, so it overlaps its neighbours. Comparing doubles
    // with == works here because both sides are the same literal. The frill and bag painted next
    // hide the lower parts of the coins.
    for (double x : {0.26, 0.52, 0.39}) drawCoin(c, b.part(x, x == 0.39 ? 0.01 : 0.07, 0.23, 0.23));
    const Shape frill = path("M36 38 L22 17 C32 24 40 18 50 22 C60 18 68 24 78 17 L64 38 Z", b);
    const Shape bag =
        path("M36 36 C14 48 4 66 9 81 C13 96 32 97 50 97 C68 97 87 96 91 81 C96 66 86 48 64 36 Z", b);
    for (const Shape& part : {frill, bag}) {
        c.fill(part, kRed.shaded());
        c.stroke(part, gilt(), b.w * 0.02);
    }
    c.clipped(bag, [&] {
        c.fill(b.part(0.1, 0.38, 0.45, 0.4), radial({kWhite.alpha(0.35), kWhite.alpha(0)}));
    });
    c.fill(pill(b.part(0.32, 0.33, 0.36, 0.07)), gilt());
    c.stroke(circle(b.at(0.5, 0.69), b.w * 0.2), gilt(), b.w * 0.02);
    c.text("福", around(b.at(0.5, 0.69), b.w * 0.26), kTitleInk);
}

// The dark stroke goes first, so the fill hides its inner half and only the outer half remains as
// a rim.
void drawGilded(Canvas& c, const Shape& shape, Box b) {
    c.stroke(shape, kGold.dark.mixed(kBlack, 0.4), b.w * 0.05);
    c.fill(shape, vertical({kGold.light, kGold.base, rgb(0xdc8e1c)}));
}

using Painter = void (*)(Canvas&, Box);

// Painter is a plain function pointer and can't carry a suit, so the suit is a template argument
// and each one gets its own function. Scaling to 0.9 leaves room for the rim of drawGilded.
template <Suit suit>
void drawSuit(Canvas& c, Box b) {
    drawGilded(c, suitShape(suit, b.scaled(0.9)), b);
}

// drawCoin needs a wrapper here, since its third parameter keeps it from being a Painter even
// though it has a default.
const std::map<std::string, Painter> kPainted = {
    {"coin", [](Canvas& c, Box b) { drawCoin(c, b.scaled(0.94)); }},
    {"coins", drawCoins},
    {"ingot", drawIngot},
    {"purse", drawPurse},
    {"diamond", drawDiamond},
    {"voucher", drawVoucher},
    {"spade", drawSuit<Suit::Spade>},
    {"heart", drawSuit<Suit::Heart>},
    {"club", drawSuit<Suit::Club>},
    {"lozenge", drawSuit<Suit::Diamond>},
    {"star", [](Canvas& c, Box b) { drawGilded(c, star(b.at(0.5, 0.54), b.w * 0.48, b.w * 0.22), b); }},
    {"sparkle",
     [](Canvas& c, Box b) {
         c.fill(ellipse(b.scaled(0.8)), radial({kGold.light, kGold.base.alpha(0.25), kGold.base.alpha(0)}));
         c.fill(star(b.centre(), b.w * 0.5, b.w * 0.07, 4), radial({kWhite, kGold.light}));
     }},
};

// The lines keep clear of the grid's edge because drawPictogram strokes them up to 25 units wide.
// The topmost point, 14 in "refresh", still leaves 14 - 12.5 = 1.5 units.
const std::map<std::string, const char*> kStroked = {
    {"close", "M26 26 L74 74 M74 26 L26 74"},
    {"back", "M40 18 L18 38 L40 58 M20 38 L58 38 C90 38 90 80 58 80 L38 80"},
    {"plus", "M50 18 L50 82 M18 50 L82 50"},
    {"minus", "M18 50 L82 50"},
    {"left", "M62 18 L30 50 L62 82"},
    {"right", "M38 18 L70 50 L38 82"},
    {"up", "M18 62 L50 30 L82 62"},
    {"down", "M18 38 L50 70 L82 38"},
    {"check", "M16 52 L40 76 L84 24"},
    {"menu", "M20 24 L80 24 M20 50 L80 50 M20 76 L80 76"},
    {"refresh", "M78 64 C64 94 18 84 18 50 C18 18 60 8 78 36 M82 14 L80 38 L56 38"},
};

/// Emoji take four bytes, or three from the symbol blocks; Chinese characters and ASCII start otherwise.
bool isEmoji(const std::string& name) {
    // These are the first bytes of the UTF-8 form. The last test catches a character from another
    // block that is followed by the emoji variation selector, such as ㊗️, while 福 starts with e7
    // and is set as text.
    return name[0] == '\xf0' || name[0] == '\xe2' || name.ends_with("\ufe0f");
}

}  // namespace

void drawCoin(Canvas& c, Box square, double turn) {
    // The width never falls below 0.12 of the square, so a coin seen edge on is still a thin
    // sliver. Everything below is scaled from this face, so the square hole narrows along with the
    // coin.
    const Box face = around(square.centre(), square.w * std::max(turn, 0.12), square.h);
    c.fill(ellipse(face), vertical({rgb(0xd8921e), rgb(0x8a4c08)}));
    c.fill(ellipse(face.scaled(0.93).moved(0, -face.h * 0.015)), vertical({rgb(0xfff8c8), kGold.base}));
    c.fill(ellipse(face.scaled(0.74)), vertical({rgb(0xe9a01e), rgb(0xffdc5e)}));
    c.fill(face.scaled(0.36), vertical({kGold.light, rgb(0xffe98c)}));
    c.fill(face.scaled(0.23), kGold.dark);
}

void drawPictogram(Canvas& c, const std::string& name, Box square) {
    if (kPainted.contains(name)) return kPainted.at(name)(c, square);
    if (kStroked.contains(name)) {
        const Shape strokes = path(kStroked.at(name), square);
        // The same path twice: the wide dark stroke shows as a border of (0.25 - 0.16) / 2 = 0.045
        // of the width on both sides of the light one.
        c.stroke(strokes, rgb(0x3a0c08, 0.75), square.w * 0.25);
        return c.stroke(strokes, vertical({kWhite, rgb(0xffe08a)}), square.w * 0.16);
    }
    if (isEmoji(name)) return c.image(emojiBitmap(name), square);
    // Catches misspelt names instead of printing them as text. An empty name passes this test too
    // and throws, while "VIP" or "x2" goes on to be drawn as letters.
    if (std::ranges::all_of(name, [](char letter) { return letter >= 'a' && letter <= 'z'; })) {
        throw std::invalid_argument("no pictogram is named " + name);
    }
    c.text(name, square.scaled(0.86), kTitleInk);
}

}  // namespace art
