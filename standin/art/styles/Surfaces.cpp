/*
 * Paints the surfaces that words and pictures sit on, from panels, wells and list rows to whole
 * backgrounds. Each function that returns a Style captures its arguments by value and does the
 * painting later, when the lambda is handed a Canvas. Sizes are then worked out from that canvas's
 * box, and captions, pictograms and frame numbers are read from its subject. Layers go on from
 * back to front, so the order of calls within a painter is part of the picture. The framed panels
 * pass their insides to a shared helper as a callback, which runs at once and inside the clip.
 */
#include <random>

#include "art/styles/Styles.h"

namespace art {
namespace {

constexpr Color kEdge = rgb(0x2c0c04);

/// A key-fret in each corner of the box.
void drawFrets(Canvas& c, Box box, double size, Color color) {
    const Shape fret = path(
        "M0 100 L0 36 L56 36 L56 18 L36 18 L36 56 L18 56 L18 36 M36 18 L36 0 L100 0 "
        "M0 0 L18 0 L18 18 L0 18 Z",
        {0, 0, size, size});
    // The fret is drawn for the top left corner. 1 - 2 * x gives 1 at the left and -1 at the
    // right, and y works likewise, so each copy is mirrored to grow inwards from its corner.
    for (int x : {0, 1}) {
        for (int y : {0, 1}) c.stroke(fret.placed(box.at(x, y), 1 - 2 * x, 1 - 2 * y), color, 1.6);
    }
}

/// Draws the shadow and the gold frame of a panel, and `inside` within them.
void drawFramed(Canvas& c, const std::function<void(Box)>& inside) {
    const double rim = c.box().side() < 160 ? 3 : 5;
    // A side of 100 gives a radius of 20 and a rim of 3, so the inner corners get 17. Taking the
    // rim off the radius keeps both curves concentric and the gold equally wide round the bend.
    const double radius = std::min(22.0, c.box().side() / 5);
    const Box outer = c.box().inset(rim);
    const Box inner = outer.inset(rim);
    c.stroke(rounded(outer.moved(0, 1), radius), kBlack.alpha(0.16), rim * 1.6);
    // The gold fill that follows covers the inner half of this stroke, which leaves a thin dark
    // line outside the frame.
    c.stroke(rounded(outer, radius), kEdge, 2.5);
    c.fill(rounded(outer, radius), gilt());
    c.clipped(rounded(inner, radius - rim), [&] {
        inside(inner);
        // The clip hides the outer half of each stroke, so they reach 9, 6, 3.5 and 1.5 inwards.
        // All four overlap at the edge and build up a soft shadow there, over whatever `inside`
        // has painted.
        for (double width : {18, 12, 7, 3}) c.stroke(rounded(inner, radius - rim), kEdge.alpha(0.09), width);
    });
    c.stroke(rounded(inner, radius - rim), kEdge.alpha(0.8), 1.2);
}

void drawHeader(Canvas& c, Box band) {
    c.fill(Box(band.x, band.y + band.h, band.w, 14), vertical({kBlack.alpha(0.4), kClear}));
    c.fill(band, vertical({rgb(0xc62b28), rgb(0x9c161b), rgb(0x760d14)}));
    c.clipped(band, [&] { drawWaves(c, band, 20, kGold.base.alpha(0.1)); });
    c.fill(band.part(0, 0, 1, 0.45), vertical({kWhite.alpha(0.16), kWhite.alpha(0.02)}));
    c.fill(around(band.at(0.5, 1), band.w, 2.5), horizontal({kGold.dark, kGold.light, kGold.dark}));
}

void drawBokeh(Canvas& c) {
    // The fixed seed repeats the same dots on each run with the same standard library. Every dot
    // takes five numbers, so one more draw in the loop would move all the dots after it.
    std::minstd_rand random(7);
    std::uniform_real_distribution<double> unit;
    for (int i = 0; i < 70; ++i) {
        const Point at = c.box().at(unit(random), unit(random));
        const Color light = kOrange.light.alpha(0.04 + 0.1 * unit(random));
        // Multiplying two random numbers favours small radii: they range from 5 to 35 but average
        // about 12.5.
        c.fill(circle(at, 5 + 30 * unit(random) * unit(random)),
               radial({light, light, light, light.alpha(0)}));
    }
}

// The tail's base lies 2 or 3 units inside the body, so no gap shows between them. It sticks out
// by 6 at a side and 9 below, the same amounts that bubble() takes off the body; change them
// together. Other tails give an empty shape.
Shape tailOf(Box body, Tail tail) {
    const double y = body.y + std::min(body.h / 2, 15.0), right = body.x + body.w, bottom = body.y + body.h;
    const double middle = body.centre().x;
    switch (tail) {
    case Tail::Left: return polygon({{body.x + 3, y - 6}, {body.x - 6, y - 2}, {body.x + 3, y + 5}});
    case Tail::Right: return polygon({{right - 3, y - 6}, {right + 6, y - 2}, {right - 3, y + 5}});
    case Tail::Down:
        return polygon({{middle - 10, bottom - 2}, {middle, bottom + 9}, {middle + 10, bottom - 2}});
    default: return {};
    }
}

}  // namespace

// Builds one tile of overlapping scales and repeats it. A radius of 20 makes a tile of 40, with
// even rows centred on its side edges and odd rows at x = 20. Two rows add up to one tile height,
// so neighbours join without a seam. Twice the radius should be a whole number of at least 1, as
// the tile is measured in whole pixels and the loops below step by it.
void drawWaves(Canvas& c, Box box, double radius, Color color) {
    const int tileW = static_cast<int>(2 * radius), tileH = tileW;
    Bitmap tile({tileW, tileH});
    Canvas pattern(tile);
    for (int row = 0; row <= 3; ++row) {
        for (int column = 0; column <= 1; ++column) {
            const Point centre((column + row % 2 * 0.5) * tileW, row * radius);
            pattern.erase(circle(centre, radius));
            for (double ring : {0.97, 0.7, 0.43})
                pattern.stroke(arc(centre, radius * ring, -90, 90), color, 1.3);
        }
    }
    // Starting on whole coordinates keeps the tile's pixels aligned. The first and last tiles can
    // stick out of the box, so a caller whose box is smaller than its canvas has to clip.
    for (double y = std::floor(box.y); y < box.y + box.h; y += tileH) {
        for (double x = std::floor(box.x); x < box.x + box.w; x += tileW)
            c.image(tile, Box(x, y, tileW, tileH));
    }
}

Style panel(int header, Tone tone) {
    return [=](Canvas& c) {
        drawFramed(c, [&](Box inner) {
            c.fill(inner, vertical({tone.base, tone.base.mixed(tone.dark, 0.75)}));
            c.fill(inner.part(-0.1, -0.3, 1.2, 1.3), radial({tone.light.alpha(0.55), tone.light.alpha(0)}));
            drawWaves(c, inner, 32, kGold.base.alpha(0.035));
            // `header` counts from the top of the canvas, frame included. With 76 and a rim of 5
            // the band runs from 10 to 76; with 0 the body takes the whole inside.
            const double top = std::max(inner.y, 1.0 * header);
            if (header > 0) drawHeader(c, {inner.x, inner.y, inner.w, top - inner.y});
            const Box body(inner.x, top, inner.w, inner.y + inner.h - top);
            if (body.side() > 150) drawFrets(c, body.inset(10), 34, kGold.base.alpha(0.45));
        });
        const double band = header > 0 ? header : 72;
        if (!c.subject.caption.empty())
            c.draw(title(), around({c.box().w / 2, band / 2 + 4}, c.box().w * 0.6, 54), c.subject.caption);
    };
}

Style lightPanel() {
    return [](Canvas& c) {
        drawFramed(c, [&](Box inner) {
            c.fill(inner, vertical({kCream.light, kCream.base, kCream.base.mixed(kCream.dark, 0.4)}));
            drawWaves(c, inner, 32, kBrown.light.alpha(0.06));
            if (inner.side() > 150) drawFrets(c, inner.inset(12), 38, kRed.dark.alpha(0.5));
        });
        c.text(c.subject.caption, around({c.box().w / 2, 44}, c.box().w * 0.7, 32), flatInk(kRed.dark, true));
    };
}

Style well() {
    return [](Canvas& c) {
        const Shape shape = rounded(c.box().inset(1.5), std::min(14.0, c.box().side() / 4));
        c.fill(shape, vertical({rgb(0x140205, 0.6), rgb(0x140205, 0.4)}));
        c.stroke(shape, vertical({kGold.dark.alpha(0.55), kGold.base.alpha(0.55)}), 1.5);
        drawContent(c, around(c.box().centre(), c.box().w * 0.86, std::min(30.0, c.box().h * 0.55)),
                    kGoldInk);
    };
}

Style listRow(Tone tone) {
    return [=](Canvas& c) {
        const Box box = c.box().inset(3);
        const double radius = std::min(14.0, box.h / 5);
        c.fill(rounded(box.moved(0, 2), radius), kBlack.alpha(0.35));
        c.fill(rounded(box, radius),
               vertical({tone.light, tone.light.mixed(tone.base, 0.7), tone.base.mixed(tone.dark, 0.2)}));
        c.stroke(rounded(box.inset(2), radius - 2), kWhite.alpha(0.55), 1.5);
        c.stroke(rounded(box, radius), rgb(0xb9853a), 1.5);
        drawContent(c, around(box.centre(), box.w * 0.9, std::min(28.0, box.h * 0.55)), kBrownInk);
    };
}

Style inputBox() {
    return [](Canvas& c) {
        const Shape shape = rounded(c.box().inset(1.5), 10);
        c.fill(shape, rgb(0xfffaf0));
        c.clipped(shape, [&] {
            c.fill(Box(0, 0, c.box().w, 10), vertical({kBrown.base.alpha(0.3), kBrown.base.alpha(0)}));
        });
        c.stroke(shape, rgb(0xb9853a), 2);
        drawContent(c, c.box().inset(12, c.box().h * 0.27), kBrownInk);
    };
}

Style plate(double opacity) {
    return [=](Canvas& c) {
        const Box box = c.box().inset(1);
        const Shape shape = rounded(box, std::min(box.h / 2, 26.0));
        c.fill(shape, rgb(0x120204, opacity));
        c.stroke(shape, kGold.base.alpha(0.6), 1.4);
        // The caption moves over by 0.8 of the height, and its inset adds 8. In a plate 38 high
        // the picture's square is 36 wide and the words start at 36.8, just past it.
        const double taken = c.subject.pictogram.empty() ? 0 : box.h * 0.8;
        c.pictogram(c.subject.pictogram, Box(box.x, box.y, box.h, box.h).scaled(0.86));
        c.text(c.subject.caption, Box(box.x + taken, box.y, box.w - taken, box.h).inset(8, box.h * 0.21),
               kGoldInk);
    };
}

Style bar(Tone tone) {
    return [=](Canvas& c) {
        const Box box = c.box();
        c.fill(box, tone.shaded());
        drawWaves(c, box, 20, kGold.base.alpha(0.07));
        for (double y : {0.0, box.h - 3})
            c.fill(Box(0, y, box.w, 3), horizontal({kGold.dark, kGold.light, kGold.dark}));
        drawContent(c, box.inset(10, box.h * 0.24), kTitleInk);
    };
}

Style banner(Tone tone) {
    return [=](Canvas& c) {
        const Box box = c.box();
        const auto fading = [](Color color) {
            return horizontal({color.alpha(0), color, color, color, color, color.alpha(0)});
        };
        c.fill(box, fading(tone.dark.alpha(0.85)));
        for (double y : {0.0, box.h - 1.5}) c.fill(Box(0, y, box.w, 1.5), fading(kGold.base));
        drawContent(c, box.inset(box.w * 0.1, box.h * 0.22), kGoldInk);
    };
}

Style divider() {
    return [](Canvas& c) {
        const Color gold = kGold.base.alpha(0.8);
        // The gold fades out at both ends of the longer side; a square box runs downwards.
        const auto run = c.box().w > c.box().h ? Paint::Run::Across : Paint::Run::Down;
        c.fill(c.box(), Paint(run, {gold.alpha(0), gold, gold, gold.alpha(0)}));
    };
}

Style bubble(Tone tone, Tail tail) {
    return [=](Canvas& c) {
        Box body = c.box().inset(1.5);
        // The body gives up room so that the tail stays on the canvas. In a box 40 high a tail
        // pointing down leaves a body of 28, and its tip ends at 38.5.
        if (tail == Tail::Down) body.h -= 9;
        if (tail == Tail::Left) body.x += 6;
        if (tail == Tail::Left || tail == Tail::Right) body.w -= 6;
        const Color face = tone.light.mixed(tone.base, 0.45);
        // Both outlines come before both fills, so the fills hide the lines where the tail joins
        // the body. Stroking and filling one part at a time would leave a line across the join.
        for (const Shape& part : {rounded(body, 9), tailOf(body, tail)}) c.stroke(part, tone.dark, 3);
        for (const Shape& part : {rounded(body, 9), tailOf(body, tail)}) c.fill(part, face);
        drawContent(c, body.inset(8, body.h * 0.2), inkOn(tone));
    };
}

Style prose(double fontSize, Color color, double margin) {
    return [=](Canvas& c) { c.paragraph(c.subject.caption, c.box().inset(margin), fontSize, color); };
}

Style felt(Tone tone) {
    return [=](Canvas& c) {
        const Box box = c.box().inset(2);
        c.fill(rounded(box, 16), vertical({tone.base.mixed(tone.dark, 0.55), tone.base}));
        c.fill(rounded(box, 16), radial({tone.light.alpha(0.45), tone.light.alpha(0)}));
        c.stroke(rounded(box, 16), gilt(), 3);
        c.stroke(rounded(box.inset(7), 10), kGold.light.alpha(0.3), 1.2);
        const double height = std::min(box.h * 0.42, 96.0);
        c.faded(0.7, [&] {
            drawContent(c, around(box.centre(), box.w * 0.8, height), flatInk(kGold.light, true));
        });
    };
}

Style background(Tone tone) {
    return [=](Canvas& c) {
        const Box box = c.box();
        const Color deep = tone.dark.mixed(kBlack, 0.65);
        c.fill(box, deep);
        c.fill(box.part(-0.15, -0.35, 1.3, 1.55), radial({tone.base.mixed(tone.dark, 0.2), tone.dark, deep}));
        drawWaves(c, box, 48, kGold.base.alpha(0.05));
        const Point source = box.at(0.5, -0.2);
        // Nine rays, each 7 degrees wide with gaps of 7, fan out around 180, which is straight
        // down. The source is 0.2 of the height above the box, so a length of 1.2 heights just
        // reaches the bottom edge there.
        for (int angle = 120; angle < 240; angle += 14) {
            c.fill(
                polygon({source, source.towards(angle, box.h * 1.2), source.towards(angle + 7, box.h * 1.2)}),
                vertical({kOrange.light.alpha(0.12), kOrange.light.alpha(0)}));
        }
        drawBokeh(c);
    };
}

Style track() {
    return [](Canvas& c) {
        c.fill(pill(c.box().inset(1)), vertical({rgb(0x0e0103), rgb(0x33090e)}));
        c.stroke(pill(c.box().inset(1)), gilt(), 1.6);
    };
}

Style trackFill(Tone tone) {
    return [=](Canvas& c) {
        // In a picture of the same size as track(), this inset leaves a sliver of the dark groove
        // visible inside the gold outline.
        const Box box = c.box().inset(3);
        c.fill(pill(box), tone.shaded());
        c.fill(pill(box.inset(3, 1).part(0, 0, 1, 0.42)), kWhite.alpha(0.3));
    };
}

Style seeThrough() {
    return [](Canvas&) {};
}

Style over(Style top, Style bottom) {
    const Style both = [=](Canvas& c) {
        // The lower style gets no caption, so the words are left to `top`, which paints on the
        // same canvas with the subject intact.
        c.draw(bottom.only(c.subject.number), c.box());
        top.draw(c);
    };
    // The frame range is that of `bottom`; any range that `top` has is not consulted.
    return both.frames(bottom.first, bottom.last);
}

}  // namespace art
