// The nine vehicles, seen from the side and facing right, and the trail they leave.

#include "art/Table.h"

namespace art {
namespace {

// Draws side views of cars, a bicycle and a motorcycle, and lists them with a moving trail as rows
// of one table. A car is data: a Body gives the outlines, and car() binds it to a paint and a
// spoiler choice in a Style that paints from the back layer to the front. The two-wheelers have
// their own drawing functions but share the ground shadow, and the motorcycle also uses the cars'
// wheel. The trail takes its movement from the progress of the canvas's subject.
constexpr Size kVehicle{270, 116};

/// Outlines on the 100 x 100 grid of path().
struct Body {
    // Each shell closes along a flat sill at y 76. The hubs, lamps and dark lower band in car()
    // have fixed places, so a new body must keep to that sill and to roughly the same length.
    const char* shell;
    const char* glass;
    // On the same 0 to 100 scale as the outlines; car() divides it by 100 because Box::at() takes
    // fractions. 45 becomes 0.45, or 121.5 pixels across a 270 pixel picture.
    double pillar;  ///< where the windows are divided
};

constexpr Body kSaloon{
    "M4 76 C2 66 3 54 5 47 L19 43 C26 26 33 19 46 19 C58 19 63 28 71 42 C84 44 94 48 97 58 L97 76 Z",
    "M24 44 C29 30 35 25 46 25 C55 25 60 31 66 44 Z", 45};
constexpr Body kTourer{
    "M4 76 C2 64 3 54 4 47 C14 46 24 24 42 24 C53 24 58 33 65 44 C82 45 95 50 98 62 L97 76 Z",
    "M21 45 C28 35 34 29 43 29 C51 29 55 36 60 46 Z", 38};
constexpr Body kCoupe{
    "M4 76 C1 64 6 54 12 48 C24 32 34 23 47 23 C57 23 62 33 68 45 C80 42 92 48 97 64 L96 76 Z",
    "M26 44 C33 33 39 28 47 28 C55 28 59 36 63 46 Z", 40};
constexpr Body kRacer{
    "M4 76 L3 48 C14 44 22 43 28 40 C38 28 46 27 52 28 C60 30 65 39 70 46 C82 47 93 55 98 68 L97 76 Z",
    "M34 43 C41 33 47 32 52 33 C58 35 62 41 65 48 Z", 42};
constexpr Body kWedge{"M5 76 L2 50 L22 41 L42 29 L56 30 L76 47 L98 64 L97 76 Z",
                      "M30 43 L43 34 L55 35 L70 50 Z", 43};

// The radius is in pixels and the inner parts are shares of it: 22 gives a rim of about 15 and a
// gold cap of about 3.
void drawWheel(Canvas& c, Point hub, double radius) {
    c.fill(circle(hub, radius), radial({kSlate.base, kSlate.base, kSlate.dark}));
    c.fill(circle(hub, radius * 0.68), kSlate.dark);
    c.fill(star(hub, radius * 0.68, radius * 0.2, 7), kSilver.shaded());
    c.stroke(circle(hub, radius * 0.68), kSilver.shaded(), 2.2);
    c.fill(circle(hub, radius * 0.14), kGold.base);
}

// The width is a share of the box but the height is a fixed 12 pixels. Call it first, so that the
// wheels stand on top of the shadow.
void drawGroundShadow(Canvas& c, double width) {
    c.soft(ellipse(around(c.box().at(0.5, 0.87), c.box().w * width, 12)), kBlack.alpha(0.6), 6);
}

enum class Spoiler { No, Yes };

// The lambda holds copies of its arguments, so the Style stays usable after car() returns; the
// outline pointers lead to string literals, which last as long as the program.
Style car(Body body, Tone paint, Spoiler spoiler = Spoiler::No) {
    return [=](Canvas& c) {
        const Box b = c.box();
        const Shape shell = path(body.shell, b);
        const Point hubs[] = {b.at(0.22, 0.7), b.at(0.78, 0.7)};
        drawGroundShadow(c, 0.92);
        // Painted before the shell, which then covers the foot of the spoiler.
        if (spoiler == Spoiler::Yes)
            c.fill(path("M2 31 L15 35 L15 38 L10 38 L12 48 L8 48 L6 37 L2 35 Z", b), paint.base);
        c.fill(shell, vertical({paint.light, paint.base, paint.base, paint.dark}));
        // The bands and lamps run out to the edge of the grid and the wheel arches hang below the
        // sill, so they are cut to the shell. The arches are 4 pixels wider in radius than the
        // wheels, which leaves a dark gap round the tyres.
        c.clipped(shell, [&] {
            c.fill(path("M0 50 C30 47 70 48 100 58 L100 60 C70 52 30 52 0 54 Z", b), kWhite.alpha(0.35));
            c.fill(path("M0 72 L100 72 L100 80 L0 80 Z M32 66 L68 64 L68 68 L32 69 Z", b),
                   kBlack.alpha(0.35));
            c.fill(path("M88 54 L100 58 L100 65 L91 61 Z", b), rgb(0xfffbe0));
            c.fill(path("M0 51 L9 51 L8 57 L0 58 Z", b), rgb(0xff3524));
            for (Point hub : hubs) c.fill(circle(hub, 26), kSlate.dark);
        });
        c.stroke(shell, paint.dark.mixed(kBlack, 0.4), 1.3);
        c.fill(path(body.glass, b), vertical({rgb(0xb5e2fa), rgb(0x2f5678), rgb(0x14243a)}));
        const double pillar = body.pillar / 100;
        // The divider is drawn from the top of the box to half its height; clipping to the glass
        // trims it to the window.
        c.clipped(path(body.glass, b),
                  [&] { c.stroke(line(b.at(pillar + 0.01, 0), b.at(pillar, 0.5)), paint.dark, 3); });
        c.stroke(line(b.at(pillar, 0.47), b.at(pillar + 0.01, 0.71)) + path("M65 48 L64 71", b),
                 paint.dark.alpha(0.6), 1);
        c.stroke(line(b.at(pillar + 0.03, 0.55), b.at(pillar + 0.06, 0.55)), kSilver.light, 2);
        for (Point hub : hubs) drawWheel(c, hub, 22);
    };
}

void drawBicycle(Canvas& c) {
    const Box b = c.box();
    drawGroundShadow(c, 0.6);
    // The hubs repeat the points 32 61 and 68 61 of the tubes below, so move both together.
    for (Point hub : {b.at(0.32, 0.61), b.at(0.68, 0.61)}) {
        c.stroke(star(hub, 29, 1, 12), kSilver.base, 0.7);
        c.stroke(circle(hub, 31), kSlate.base, 5);
        c.stroke(circle(hub, 28), kSilver.light, 1.6);
    }
    const Shape tubes = path("M32 61 L42 29 L62 27 L47 63 Z M47 63 L41 20 M68 61 L60 13", b);
    // Stroking the same tubes at 6 and then at 4 leaves a dark edge 1 pixel wide on either side.
    c.stroke(tubes, kTeal.dark, 6);
    c.stroke(tubes, vertical({kTeal.light, kTeal.base}), 4);
    c.stroke(path("M55 11 L60 12 L64 9 M47 63 L50 75 L53 75", b), kSilver.base, 3.5);
    c.stroke(path("M37 17 L45 18", b), kBrown.light, 7);
    c.fill(circle(b.at(0.47, 0.63), 7), gilt());
}

void drawMotorcycle(Canvas& c) {
    const Box b = c.box();
    drawGroundShadow(c, 0.72);
    for (double x : {0.26, 0.76}) drawWheel(c, b.at(x, 0.65), 27);
    c.fill(path("M30 48 L64 36 L60 74 L38 74 Z", b), kSlate.shaded());
    for (double y : {0.52, 0.57, 0.62}) c.stroke(line(b.at(0.45, y), b.at(0.57, y)), kSilver.base, 3);
    c.stroke(path("M76 65 L64 16 L57 11", b), kSilver.shaded(), 5);
    c.stroke(path("M58 66 C58 76 50 75 44 75 L20 72", b), kSilver.shaded(), 6);
    const Shape paintwork =
        path("M14 50 C18 34 30 34 38 44 L45 42 C48 24 60 22 65 30 L63 44 L38 54 C30 42 22 42 14 50 Z", b);
    c.fill(paintwork, kOrange.shaded());
    c.stroke(paintwork, kOrange.dark, 1.2);
    // Centred on the front hub: radius 30 and stroke 5 start at 27.5, just outside the wheel's 27.
    c.stroke(arc(b.at(0.76, 0.65), 30, -55, 45), kOrange.shaded(), 5);
    c.stroke(path("M27 33 C34 34 36 42 45 38", b), kBrown.base, 8);
    c.fill(circle(b.at(0.7, 0.27), 7), radial({kWhite, kGold.light, kGold.base}));
}

void drawTrail(Canvas& c) {
    for (int i = 0; i < 7; ++i) {
        // Steps of 0.37 scatter the streaks: at progress 0 the first four phases are 0, 0.37, 0.74
        // and 0.11. As its phase grows, a streak slides left from 0.4 to 0.02 of the width and
        // fades, then starts again on the right.
        const double phase = std::fmod(c.subject.progress + i * 0.37, 1);
        const Box streak = c.box().part(0.4 - 0.38 * phase, 0.2 + 0.09 * i, 0.6, 0.035);
        c.fill(pill(streak), horizontal({kOrange.base.alpha(0), kGold.light.alpha(1 - 0.6 * phase)}));
        if (i % 2 == 0) c.pictogram("sparkle", around(streak.at(0.25, 0.5), 26 - 14 * phase));
    }
}

// Five bodies make seven cars: kTourer and kRacer serve twice, told apart by paint and spoiler.
const Table kVehicles{
    "Common/common-other.plist",
    {
        {"common-car-dc.png", kVehicle, drawBicycle},
        {"common-car-hl.png", kVehicle, drawMotorcycle},
        {"common-car-tsl.png", kVehicle, car(kSaloon, kSilver)},
        {"common-car-msld.png", kVehicle, car(kTourer, kBlue)},
        {"common-car-bsj.png", kVehicle, car(kCoupe, kGreen)},
        {"common-car-fll.png", kVehicle, car(kRacer, kRed)},
        {"common-car-lbjn.png", kVehicle, car(kWedge, kOrange, Spoiler::Yes)},
        {"common-car-bjdwl.png", kVehicle, car(kRacer, kPurple, Spoiler::Yes)},
        {"common-car-asdmd.png", kVehicle, car(kTourer, kGold, Spoiler::Yes)},
        {"common-car-an", {260, 100}, Style(drawTrail).frames(1, 4)},
    },
};

}  // namespace
}  // namespace art
