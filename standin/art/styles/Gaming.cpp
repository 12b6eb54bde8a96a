/*
 * Draws cards, chips and dice as vector shapes in proportion to their boxes. A card code is split
 * into suit and rank, which lead to a back, a pip layout or a court figure, with a simpler face
 * for narrow cards. The figure and the corner index are each drawn by one routine, and large cards
 * repeat them turned by 180 degrees. A fan reuses the single-card style three times.
 */
#include "art/styles/Styles.h"

namespace art {
namespace {

constexpr Color kCardRed = rgb(0xd0161e);
constexpr Color kCardBlack = rgb(0x1b1b24);
constexpr int kJack = 11;

/// Where the pips of ranks 2 to 10 lie, as fractions of the field between the corners.
std::vector<Point> pipsOf(int rank) {
    // Two outer columns of equal rows come first, then the middle column. A 7 has 3 rows, making
    // 6, and one more at a quarter of the height. `rows` is 0 or at least 2, so the division by
    // `rows` - 1 holds. Other ranks would index outside `middles`.
    std::vector<Point> pips;
    const int rows = rank < 4 ? 0 : rank < 6 ? 2 : rank < 9 ? 3 : 4;
    for (int row = 0; row < rows; ++row) {
        for (double x : {0, 1}) pips.emplace_back(x, 1.0 * row / (rows - 1));
    }
    const std::vector<double> middles[] = {{0, 1}, {0, 0.5, 1},  {},    {0.5},       {},
                                           {0.25}, {0.25, 0.75}, {0.5}, {0.17, 0.83}};
    for (double y : middles[rank - 2]) pips.emplace_back(0.5, y);
    return pips;
}

/// The bust of a jack, queen or king.
void drawCourtFigure(Canvas& c, Box b, int rank, Tone robe) {
    // These outlines use a 100 x 100 grid that is stretched over the box, and the tables are
    // ordered jack, queen, king to match `figure`.
    constexpr const char* kHair[] = {"M28 34 C22 50 26 60 34 60 L66 60 C74 60 78 50 72 34 Z",
                                     "M30 28 C14 44 24 58 16 72 L84 72 C76 58 86 44 70 28 Z",
                                     "M28 30 C20 46 22 60 30 66 L70 66 C78 60 80 46 72 30 Z"};
    constexpr const char* kHeadgear[] = {
        "M24 36 C16 16 50 6 74 16 C86 22 80 32 74 36 C60 30 40 30 24 36 Z",
        "M30 33 L25 15 L39 23 L50 8 L61 23 L75 15 L70 33 C58 29 42 29 30 33 Z",
        "M28 34 L20 9 L37 20 L50 4 L63 20 L80 9 L72 34 Z"};
    const int figure = rank - kJack;
    const Color hair = std::array{kBrown.base, kBrown.dark, kSilver.base}[figure];
    const double pen = b.w * 0.02;
    // Later shapes cover earlier ones, so the order matters: the face hides the middle of the
    // hair, and the headgear finally covers the top of both.
    const auto outlined = [&](const Shape& shape, const Paint& paint) {
        c.fill(shape, paint);
        c.stroke(shape, kBrown.dark, pen);
    };
    outlined(path(kHair[figure], b), hair);
    outlined(path("M2 100 C2 74 22 68 38 64 L62 64 C78 68 98 74 98 100 Z", b), robe.shaded());
    outlined(path("M26 68 L40 62 L50 76 L60 62 L74 68 L56 100 L44 100 Z", b), gilt());
    outlined(ellipse(b.part(0.31, 0.25, 0.38, 0.41)), rgb(0xffdfbd));
    // Only the king has a beard; it goes on before the mouth, which would otherwise vanish beneath
    // it.
    if (figure == 2)
        outlined(
            path("M31 50 C38 58 44 52 50 53 C56 52 62 58 69 50 C68 66 58 76 50 80 C42 76 32 66 31 50 Z", b),
            kSilver.light);
    for (double x : {0.42, 0.58}) c.fill(circle(b.at(x, 0.44), b.w * 0.028), kCardBlack);
    c.stroke(path("M45 57 C48 59 52 59 55 57", b), kCardRed, pen * 1.6);
    outlined(path(kHeadgear[figure], b), figure == 0 ? robe.shaded() : gilt());
    c.fill(circle(b.at(0.5, 0.25), b.w * 0.045), figure == 0 ? kGold.base : kCardRed);
}

void drawCardBack(Canvas& c, Box card) {
    const Box field = card.inset(card.w * 0.06);
    c.clipped(rounded(field, card.w * 0.05), [&] {
        c.fill(field, vertical({kRed.base, kRed.dark}));
        const double step = card.w / 7;
        // The diagonals run as far sideways as the field is high, so they must start that far to
        // the left to fill the left side too. The clip trims the overhang.
        for (double x = -field.h; x < card.w; x += step) {
            c.stroke(line({x, field.y}, {x + field.h, field.y + field.h}) +
                         line({x + field.h, field.y}, {x, field.y + field.h}),
                     kGold.base.alpha(0.35), 0.8);
        }
    });
    c.stroke(rounded(field.inset(card.w * 0.04), card.w * 0.03), kGold.base, 1);
    c.fill(star(card.centre(), card.w * 0.31, card.w * 0.24, 8), gilt());
    c.fill(circle(card.centre(), card.w * 0.2), kRed.dark);
    c.fill(suitShape(Suit::Spade, around(card.centre(), card.w * 0.25)), gilt());
}

void drawCardFace(Canvas& c, Box card, Suit suit, int rank) {
    constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    constexpr double kWidthForPips = 90;  // a smaller card reads better with one large pip
    const bool red = suit == Suit::Diamond || suit == Suit::Heart;
    const Color color = red ? kCardRed : kCardBlack;
    const bool small = card.w < kWidthForPips;
    const auto pip = [&](Point at, double size) {
        c.fill(suitShape(suit, around(at, card.w * size)), color);
    };
    // Kept as a closure so that a large card can draw it again, rotated about the centre, for the
    // opposite corner.
    const auto index = [&] {
        const Box letter = small ? around(card.at(0.23, 0.18), card.w * 0.42, card.w * 0.44)
                                 : around(card.at(0.14, 0.11), card.w * 0.23, card.w * 0.26);
        c.text(kRanks[rank - 1], letter, flatInk(color));
        pip(small ? card.at(0.22, 0.46) : card.at(0.135, 0.265), small ? 0.27 : 0.15);
    };
    const Tone robe = red ? kRed : kBlue;
    if (small) {
        if (rank >= kJack)
            drawCourtFigure(c, card.part(0.28, 0.34, 0.69, 0.62), rank, robe);
        else
            pip(card.at(0.64, 0.73), 0.54);
        // Drawn last, over any part of the figure that reaches the corner. Narrow cards have no
        // second index.
        return index();
    }
    index();
    c.rotated(180, card.centre(), index);
    if (rank == 1) return pip(card.centre(), 0.54);
    if (rank < kJack) {
        for (Point spot : pipsOf(rank)) {
            const Point at = card.part(0.35, 0.21, 0.3, 0.58).at(spot.x, spot.y);
            // Pips below the middle stand on their heads, while one at exactly 0.5 stays upright.
            // Ranks 9 and 10 have four rows and need smaller pips.
            c.rotated(spot.y > 0.5 ? 180 : 0, at, [&] { pip(at, rank < 9 ? 0.22 : 0.19); });
        }
        return;
    }
    const Box field = card.part(0.25, 0.09, 0.5, 0.82);
    c.fill(field, kCream.base);
    c.clipped(field, [&] {
        // Each bust is a fifth wider than the field and ends at the card's centre, where the
        // turned copy meets it; the clip cuts the shoulders.
        const auto half = [&] { drawCourtFigure(c, field.part(-0.1, 0, 1.2, 0.5), rank, robe); };
        half();
        c.rotated(180, card.centre(), half);
    });
    c.stroke(field, kGold.dark, 1);
}

}  // namespace

Style playingCard(int code) {
    return [=](Canvas& c) {
        const Box card = c.box().inset(1);
        const Shape outline = rounded(card, card.w * 0.085);
        c.fill(outline, vertical({kWhite, rgb(0xf5efe2)}));
        c.stroke(outline, rgb(0x6f6658), 1);
        // Has to be tested before decoding, which would turn 0 into rank 1 of the first suit.
        if (code == 0) return drawCardBack(c, card);
        // Bits 4 and 5 hold the suit and the low four the rank: 0x3d is suit 3, rank 13. Clamping
        // makes a rank of 0 an ace, and 14 or 15 a king, so the tables are never overrun.
        drawCardFace(c, card, static_cast<Suit>(code >> 4 & 3), std::clamp(code & 15, 1, 13));
    };
}

Style cardFan(int left, int middle, int right) {
    return [=](Canvas& c) {
        // Leaves room for the outer cards to lean out. A box 200 square gives cards 124 high and
        // about 89 wide.
        const double height = std::min(c.box().h * 0.8, c.box().w * 0.62);
        const Box card = around(c.box().at(0.5, 0.46), height * 0.72, height);
        double angle = -19;
        for (int code : {left, middle, right}) {
            // The pivot lies a quarter of a height below the card, which spreads the tops more
            // than the feet. Each card overlaps the one before.
            c.rotated(angle, card.at(0.5, 1.25), [&] {
                c.soft(rounded(card, 6), kBlack.alpha(0.5), 5);
                c.draw(playingCard(code), card);
            });
            angle += 19;
        }
    };
}

Style chip(Tone tone) {
    return [=](Canvas& c) {
        const Box box = c.box().square().inset(2).moved(0, -1);
        const Point centre = box.centre();
        const double r = box.w / 2;
        // The same disc in a darker tone, 2 pixels lower, shows as the chip's thickness.
        c.fill(circle({centre.x, centre.y + 2}, r), tone.dark.mixed(kBlack, 0.5));
        c.fill(circle(centre, r),
               vertical({tone.base.mixed(tone.light, 0.4), tone.base.mixed(tone.dark, 0.35)}));
        // The edge marks reach 1.04 `r`, so they are trimmed just inside the rim.
        c.clipped(circle(centre, r - 0.5), [&] {
            for (int angle = 0; angle < 360; angle += 45) {
                c.rotated(angle, centre, [&] {
                    c.fill(around(centre.towards(0, r * 0.9), r * 0.3, r * 0.28), kCream.light);
                });
            }
        });
        // The cream disc on top is 0.05 `r` smaller, which leaves a thin gold ring.
        c.fill(circle(centre, r * 0.69), gilt());
        c.fill(circle(centre, r * 0.64), vertical({kWhite, kCream.base}));
        c.stroke(circle(centre, r), tone.dark, 1);
        c.text(c.subject.caption, around(centre, r * 1.16, r * 0.66), flatInk(tone.dark));
        c.pictogram(c.subject.pictogram, around(centre, r));
    };
}

Style die() {
    return [](Canvas& c) {
        const Box box = c.box().square().inset(3);
        const double radius = box.w * 0.2;
        c.soft(rounded(box.moved(0, 2), radius), kBlack.alpha(0.5), 3);
        c.fill(rounded(box, radius), vertical({kCream.base, kCream.dark}));
        c.fill(rounded(box.part(0.04, 0.03, 0.92, 0.88), radius), vertical({kWhite, kCream.light}));
        if (!c.subject.pictogram.empty()) return c.pictogram(c.subject.pictogram, box.scaled(0.74));
        // Cells count from 0 along the rows, so the remainder by 3 is the column and the quotient
        // the row: "246" is top right, centre, bottom left.
        constexpr std::string_view kFaces[] = {"4",    "26",    "246",
                                               "0268", "02468", "023568"};  // cells of a 3 x 3 grid
        // Numbers outside 1 to 6 show the nearest face.
        const int pips = std::clamp(c.subject.number, 1, 6);
        for (char cell : kFaces[pips - 1]) {
            const Point at = box.at(0.27 + (cell - '0') % 3 * 0.23, 0.25 + (cell - '0') / 3 * 0.23);
            c.fill(circle(at, box.w * (pips == 1 ? 0.16 : 0.085)),
                   pips == 1 || pips == 4 ? kCardRed : kCardBlack);
        }
    };
}

}  // namespace art
