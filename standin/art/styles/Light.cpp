/*
 * Draws frames, glows and rays as strokes and radial fades, and builds two animations on them. The
 * animations take all their movement from the subject's progress, so every frame can be drawn
 * independently.
 */
#include "art/styles/Styles.h"

namespace art {

Style frame(double radius, double thickness) {
    return [=](Canvas& c) {
        // A stroke straddles its outline, so the inset is half the wider dark stroke: for a
        // thickness of 4, half of 6. One dark pixel shows on each side of the gold.
        const Shape shape = rounded(c.box().inset(thickness / 2 + 1), radius);
        c.stroke(shape, rgb(0x3d1604), thickness + 2);
        c.stroke(shape, gilt(), thickness);
    };
}

Style glowFrame(Color color, double radius) {
    return [=](Canvas& c) {
        const Shape shape = rounded(c.box().inset(7), radius);
        c.shadowed(color.mixed(kOrange.base, 0.3), 6, 0, [&] { c.stroke(shape, color, 5); });
        c.stroke(shape, kWhite.alpha(0.85), 1.6);
    };
}

Style glow(Color color) {
    return [=](Canvas& c) {
        // Scaling by the colour's own alpha keeps a translucent glow fading in the same
        // proportions.
        c.fill(c.box(),
               radial({color, color.alpha(color.a * 0.55), color.alpha(color.a * 0.16), color.alpha(0)}));
    };
}

Style rays(Color color) {
    return [=](Canvas& c) {
        const Point centre = c.box().centre();
        const double reach = std::max(c.box().w, c.box().h);
        Shape beams;
        for (int angle = 0; angle < 360; angle += 20) {
            beams +=
                polygon({centre, centre.towards(angle - 4.5, reach), centre.towards(angle + 4.5, reach)});
        }
        // All beams form one clip, so a single radial fill fades them together.
        c.clipped(beams, [&] {
            c.fill(c.box(), radial({color.alpha(0.9), color.alpha(0.4), color.alpha(0)}));
        });
        c.draw(glow(color), c.box().scaled(0.6));
    };
}

Style burst(Color color) {
    return [=](Canvas& c) {
        const double t = c.subject.progress;
        const Box box = c.box().square();
        // Fully visible until `t` is about 0.58, then fading to nothing at 1.
        c.faded(std::min(1.0, 2.4 * (1 - t)), [&] {
            c.draw(glow(color), box.scaled(0.5 + 0.5 * t));
            c.pictogram(c.subject.pictogram, box.scaled(0.45 + 0.35 * std::sqrt(t)));
            for (int i = 0; i < 10; ++i) {
                // Odd sparks fly farther, ending at 0.44 of the width against 0.36.
                const Point at =
                    box.centre().towards(36 * i + 20 * t, box.w * (0.18 + t * (i % 2 ? 0.26 : 0.18)));
                c.fill(star(at, box.w * 0.06, box.w * 0.018, 4), color.mixed(kWhite, 0.5));
            }
        });
    };
}

Style wobble(Style style) {
    return [=](Canvas& c) {
        // Sine, cosine and the sparkle's full circle all end where they began, so the loop has no
        // jump.
        const double turn = c.subject.progress * 2 * std::numbers::pi;
        const Box box = c.box();
        c.rotated(5 * std::sin(turn), box.centre(), [&] {
            c.draw(style, box.scaled(0.95 - 0.02 * std::cos(turn)), c.subject.caption, c.subject.pictogram);
        });
        c.pictogram("sparkle", around(box.centre().towards(40 + 360 * c.subject.progress, box.side() * 0.34),
                                      box.side() * 0.28));
    };
}

}  // namespace art
