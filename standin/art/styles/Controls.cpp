/*
 * Draws buttons and tabs from two shared pieces, a glossy slab and a fitted caption with
 * pictogram. Button looks are written once, without regard to state, and pressable() turns them
 * into three numbered pictures by adjusting the finished drawing. A tab instead reads the number
 * itself, because its two states are drawn differently.
 */
#include "art/draw/Fonts.h"
#include "art/styles/Styles.h"

namespace art {

// Painted from the bottom up: shadow, gilt, face, gloss, edge. The face's radius is smaller by the
// rim, which keeps the gold equally wide round the corners.
void drawSlab(Canvas& c, Box box, double radius, Tone tone) {
    const double rim = std::clamp(box.side() * 0.05, 1.5, 5.0);
    const Box face = box.inset(rim);
    c.soft(rounded(box.moved(0, 2), radius), kBlack.alpha(0.55), 3);
    c.fill(rounded(box, radius), gilt());
    c.fill(rounded(face, radius - rim), vertical({tone.light, tone.base, tone.base.mixed(tone.dark, 0.6)}));
    // The lower glow reaches past the foot of the face, so it has to be clipped.
    c.clipped(rounded(face, radius - rim), [&] {
        c.fill(face.part(0.05, 0.62, 0.9, 0.8), radial({tone.light.alpha(0.55), tone.light.alpha(0)}));
        c.fill(rounded(face.inset(2).part(0, 0, 1, 0.48), radius - rim),
               vertical({kWhite.alpha(0.4), kWhite.alpha(0.05)}));
    });
    c.stroke(rounded(face, radius - rim), tone.dark.alpha(0.85), 1.2);
}

void drawContent(Canvas& c, Box box, const Ink& ink) {
    const std::string& caption = c.subject.caption;
    const std::string& pictogram = c.subject.pictogram;
    if (pictogram.empty()) return c.text(caption, box, ink);
    if (caption.empty()) return c.pictogram(pictogram, box.scaled(1.35));

    constexpr double kPictogramWidth = 1.35;  // in letters
    const double letters = letteringOf(caption, ink.serif).width;
    // The largest size at which both fit. With lettering 3 wide, a 200 x 60 box gives 200 / 4.35,
    // about 46.
    const double size = std::min(box.h, box.w / (letters + kPictogramWidth));
    const Box both = around(box.centre(), size * (letters + kPictogramWidth), size);
    c.pictogram(pictogram, Box(both.x, both.y, size, size).scaled(1.25));
    c.text(caption, {both.x + size * kPictogramWidth, both.y, size * letters, size}, ink);
}

Style pressable(Style style) {
    const Style withStates = [=](Canvas& c) {
        // Must come first, as the adjustments work on what is already drawn. State 1 stays as it
        // is.
        style.draw(c);
        if (c.subject.number == 2) c.adjust(1.1, 0.76);
        if (c.subject.number == 3) c.adjust(0.15, 0.68);
    };
    return withStates.frames(1, 3);
}

Style button(Tone tone) {
    return pressable([=](Canvas& c) {
        const Box box = c.box().inset(3).moved(0, -1);
        drawSlab(c, box, std::min(box.side() * 0.36, 26.0), tone);
        // A caption with a line break gets half as much height again: in a box 60 high, 40.8
        // instead of 27.2.
        const double lines = c.subject.caption.find('\n') == std::string::npos ? 1 : 1.5;
        const double height = std::min(box.h * 0.32 + 8, box.h * 0.62) * lines;
        drawContent(c, around(box.centre(), box.w - std::min(box.h * 0.45, box.w * 0.2), height),
                    inkOn(tone));
    });
}

Style roundButton(Tone tone) {
    return pressable(medal(tone));
}

Style iconButton() {
    return pressable(icon());
}

Style tab() {
    const Style style = [](Canvas& c) {
        const Box box = c.box().inset(3).moved(0, -1);
        const bool current = c.subject.number == 2;
        if (current) {
            drawSlab(c, box, 13, kGold);
        } else {
            c.fill(rounded(box, 13), vertical({rgb(0x5e1119), rgb(0x33070d)}));
            c.stroke(rounded(box.inset(0.5), 13), vertical({kGold.base.alpha(0.8), kGold.dark}), 1.5);
        }
        drawContent(c, around(box.centre(), box.w - 20, std::min(28.0, box.h * 0.54)),
                    current ? inkOn(kGold) : flatInk(rgb(0xf2d49b)));
    };
    return style.frames(1, 2);
}

}  // namespace art
