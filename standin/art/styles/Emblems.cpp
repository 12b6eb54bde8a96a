/*
 * Draws lettering and emblems, fitting each to the canvas box and to whichever of caption and
 * pictogram the subject has. Icons, medals and posters give up space at the foot when there is a
 * caption and otherwise let the picture fill it. Symmetrical ornaments are drawn once on the left
 * and then mirrored. A poster takes another style as its emblem, and its simpler form just passes
 * in a shadowed pictogram.
 */
#include "art/draw/Fonts.h"
#include "art/styles/Styles.h"

namespace art {
namespace {

void drawShadowedPictogram(Canvas& c, Box box) {
    // A side of 96 gives a blur of 6; the clamp keeps small pictures from losing their shadow and
    // large ones from smearing.
    const int blur = std::clamp(static_cast<int>(box.side() / 16), 3, 12);
    c.shadowed(kBlack.alpha(0.5), blur, blur / 2, [&] { c.pictogram(c.subject.pictogram, box); });
}

/// The strip at the foot of an icon that its caption takes.
Box captionBox(Box box) {
    const double height = std::clamp(box.h * 0.25, 13.0, 34.0);
    return {box.x + 3, box.y + box.h - height - 4, box.w - 6, height};
}

}  // namespace

Style title() {
    return [](Canvas& c) {
        const Box box = c.box();
        const Box letters = box.inset(5, box.h * 0.16);
        // Room on each side of the centred caption, less a gap of 14. A box 600 wide with
        // lettering 300 wide leaves 136, so the flourish runs from 26 to 120 and its star sits at
        // 128.
        const double free = (box.w - letteringOf(c.subject.caption, true).width * letters.h) / 2 - 14;
        c.text(c.subject.caption, letters, kTitleInk);
        // The wedge ends at `free` - 16, so with less room it would shrink to a stub.
        if (free < 30) return;
        const auto flourish = [&] {
            const double y = box.h / 2;
            c.fill(polygon({{std::max(0.0, free - 110), y}, {free - 16, y - 2}, {free - 16, y + 2}}),
                   kGold.base);
            c.fill(star({free - 8, y}, 9, 4, 4), gilt());
        };
        flourish();
        c.mirrored(flourish);
    };
}

Style label(Ink ink) {
    return [=](Canvas& c) { drawContent(c, c.box().inset(3, c.box().h * 0.13), ink); };
}

Style ribbon(Tone tone) {
    return [=](Canvas& c) {
        const Box box = c.box().inset(2);
        const double end = std::min(box.h * 0.7, box.w * 0.16);
        const auto fold = [&] {
            // The point at 34, 50 cuts the notch into the tail's outer edge.
            const Shape tail = path("M0 0 L100 0 L100 100 L0 100 L34 50 Z",
                                    {box.x, box.y + box.h * 0.24, end * 1.3, box.h * 0.76});
            c.fill(tail, vertical({tone.base, tone.dark}));
            c.stroke(tail, kGold.dark, 1.5);
        };
        // Both folds go first so that the band covers their inner ends: a tail is 1.3 `end` wide
        // and the band starts at 0.8, hiding half an `end`.
        fold();
        c.mirrored(fold);
        const Box band(box.x + end * 0.8, box.y, box.w - end * 1.6, box.h * 0.82);
        drawSlab(c, band, 6, tone);
        drawContent(c, band.inset(10, band.h * 0.19), kTitleInk);
    };
}

Style badge(Tone tone) {
    return [=](Canvas& c) {
        const Box box = c.box().inset(1.5);
        c.fill(pill(box), tone.shaded());
        c.fill(pill(box.inset(box.side() * 0.16, 1.5).part(0, 0, 1, 0.45)), kWhite.alpha(0.22));
        c.stroke(pill(box), gilt(), std::clamp(box.side() * 0.06, 1.2, 3.0));
        drawContent(c, box.inset(box.side() * 0.2, box.h * 0.2), inkOn(tone));
    };
}

Style stamp(Tone tone) {
    return [=](Canvas& c) {
        // Tilting by 10 degrees lifts the ends by about 0.087 of the width, hence the margin of
        // 0.11. The limit of a quarter of the height keeps wide, low stamps from being squeezed
        // flat.
        const Box box = c.box().inset(c.box().w * 0.07, std::min(c.box().h * 0.25, c.box().w * 0.11));
        c.rotated(-10, box.centre(), [&] {
            c.fill(rounded(box, 8), kCream.light.alpha(0.88));
            c.stroke(rounded(box, 8), tone.base, 3);
            c.stroke(rounded(box.inset(4), 5), tone.base, 1);
            c.text(c.subject.caption, box.inset(8, box.h * 0.18),
                   flatInk(tone.base.mixed(tone.dark, 0.3), true));
        });
    };
}

Style icon() {
    return [](Canvas& c) {
        const bool captioned = !c.subject.caption.empty();
        drawShadowedPictogram(c, c.box().part(0, 0, 1, captioned ? 0.78 : 1).scaled(0.92));
        c.text(c.subject.caption, captionBox(c.box()), kGoldInk);
    };
}

Style medal(Tone tone) {
    return [=](Canvas& c) {
        const bool both = !c.subject.caption.empty() && !c.subject.pictogram.empty();
        // With both parts the disc is cut from the upper 88% and the caption lies across its foot;
        // a caption alone is written on the disc itself.
        const Box disc = c.box().part(0, 0, 1, both ? 0.88 : 1).square().inset(3).moved(0, -1);
        drawSlab(c, disc, disc.w / 2, tone);
        drawShadowedPictogram(c, disc.scaled(0.62).moved(0, both ? -disc.h * 0.03 : 0));
        c.text(c.subject.caption, both ? captionBox(c.box()) : disc.inset(disc.w * 0.15, disc.h * 0.26),
               both ? kGoldInk : inkOn(tone));
    };
}

Style poster(Tone tone) {
    return poster(tone, [](Canvas& c) {
        drawShadowedPictogram(c, around(c.box().centre(), std::min(c.box().side() * 0.8, 190.0)));
    });
}

Style poster(Tone tone, Style emblem) {
    return [=](Canvas& c) {
        const Box box = c.box().inset(5);
        const double radius = std::min(24.0, box.side() * 0.12);
        const Box face = box.inset(std::clamp(box.side() * 0.022, 2.5, 6.0));
        const bool captioned = !c.subject.caption.empty();
        const Box stage = face.part(0, 0, 1, captioned ? 0.76 : 1);
        c.soft(rounded(box.moved(0, 2), radius), kBlack.alpha(0.6), 5);
        c.fill(rounded(box, radius), gilt());
        // The waves and the rays, drawn 1.4 times as large as the stage, would otherwise spill
        // over the gilt rim.
        c.clipped(rounded(face, radius - 3), [&] {
            c.fill(face, vertical({tone.base, tone.dark}));
            drawWaves(c, face, 22, kWhite.alpha(0.05));
            c.draw(rays(tone.light), around(stage.centre(), std::max(stage.w, stage.h) * 1.4));
            c.fill(path("M0 0 L100 0 L100 12 C60 14 25 24 0 40 Z", face),
                   vertical({kWhite.alpha(0.25), kWhite.alpha(0.02)}));
            // Leaves only this clipped block; the edge and the emblem below are still drawn.
            if (!captioned) return;
            const Box band = face.part(0, 0.76, 1, 0.24);
            c.fill(band, tone.dark.mixed(kBlack, 0.45).alpha(0.85));
            c.fill(Box(band.x, band.y, band.w, 2), horizontal({kGold.dark, kGold.light, kGold.dark}));
            c.text(c.subject.caption, band.inset(band.w * 0.07, band.h * 0.19), kTitleInk);
        });
        c.stroke(rounded(face, radius - 3), tone.dark, 1.2);
        // Drawn outside the clip, so an emblem may overhang the face. Its caption is blank because
        // the band already carries it.
        c.draw(emblem, stage.scaled(0.92), "", c.subject.pictogram);
    };
}

Style digits(Ink ink) {
    return [=](Canvas& c) {
        const std::string& characters = c.subject.caption;
        const double width = c.box().w / characters.size();
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const Box cell(i * width, 0, width, c.box().h);
            // Clipping keeps a wide character out of its neighbour's cell, so each cell can be cut
            // out by itself.
            c.clipped(cell, [&] { c.text(characters.substr(i, 1), cell.inset(2, 1).moved(0, -1), ink); });
        }
    };
}

}  // namespace art
