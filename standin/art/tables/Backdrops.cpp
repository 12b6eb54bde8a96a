// The backgrounds, panels and list rows that several screens share.

#include "art/Table.h"

namespace art {
namespace {

constexpr Tone kPodium{rgb(0xfff6cf), rgb(0xffdc85), rgb(0xe5a93d)};

/// Stands on the bottom edge of the window, or 50 below it; the window shows its middle 1280 x 720.
void drawCardTable(Canvas& c) {
    c.draw(background(kWine), c.box());
    const Box rail = around({800, c.box().h - 388}, 1250, 590);
    const Box cloth = rail.inset(36);
    const auto oval = [](Box box) { return rounded(box, box.h * 0.47); };
    c.soft(oval(rail.inset(-8).moved(0, 20)), kBlack.alpha(0.8), 40);
    c.fill(oval(rail.moved(0, 12)), rgb(0x1d0a04));
    for (int i = 0; i < 16; ++i) {  // the padded rail grows lighter towards its crest
        c.stroke(oval(rail.inset(16)), kBrown.dark.mixed(rgb(0x93502a), std::sin(i / 10.0)), 34 - 2 * i);
    }
    c.stroke(oval(rail.inset(14)), vertical({kWhite.alpha(0.2), kWhite.alpha(0.06)}), 3);
    c.fill(oval(cloth.inset(-5)), gilt());
    c.clipped(oval(cloth), [&] {
        c.fill(cloth.scaled(1.3), radial({kFelt.light.mixed(kFelt.base, 0.3), kFelt.base, kFelt.dark}));
        drawWaves(c, cloth, 30, kBlack.alpha(0.04));
        c.soft(c.box() + oval(cloth.moved(0, 5)), kBlack.alpha(0.7), 24);
    });
    c.stroke(oval(cloth.inset(44)), kGold.light.alpha(0.25), 2);
    c.stroke(oval(cloth.inset(51)), kGold.light.alpha(0.12), 1);
}

void drawLantern(Canvas& c, Point centre, double size) {
    const Box globe = around(centre, size, size * 0.8);
    c.draw(glow(kOrange.base.alpha(0.45)), around(centre, size * 2.6));
    c.stroke(line({centre.x, 0}, globe.at(0.5, 1.3)), kGold.dark, 2);
    c.fill(rounded(globe.part(0.32, -0.07, 0.36, 1.14), 3), gilt());
    c.fill(ellipse(globe), radial({kOrange.light, kRed.light, kRed.base.mixed(kRed.dark, 0.3)}));
    for (double width : {0.3, 0.68, 1.0})
        c.stroke(ellipse(around(centre, size * width, globe.h)), kGold.base.alpha(0.5), 1.2);
    c.fill(globe.part(0.45, 1.22, 0.1, 0.55), vertical({kGold.base, kRed.light, kRed.base.alpha(0)}));
}

/// Lanterns hang at both sides of a 1600 x 960 hall, and suits drift in its dark corners.
void drawHall(Canvas& c) {
    const auto side = [&](Suit large, Suit small) {
        c.faded(0.55, [&] {
            drawLantern(c, {330, 215}, 62);
            drawLantern(c, {228, 290}, 88);
        });
        for (const auto& [suit, box] :
             {std::pair{large, around({260, 720}, 230)}, {small, around({450, 800}, 120)}}) {
            const Shape shape = suitShape(suit, box);
            c.rotated(-18, box.centre(), [&] {
                c.fill(shape, vertical({kGold.base.alpha(0.13), kGold.base.alpha(0.02)}));
            });
        }
    };
    side(Suit::Spade, Suit::Diamond);
    c.mirrored([&] { side(Suit::Heart, Suit::Club); });

    c.draw(glow(kGold.light.alpha(0.55)), around({800, 380}, 620));
    c.draw(cardFan(), around({800, 360}, 430, 310));
    c.shadowed(kBlack.alpha(0.6), 10, 6, [&] { c.text("旺星阁", around({800, 580}, 560, 150), kTitleInk); });
    c.draw(title(), around({800, 690}, 640, 40), "三张 · 龙虎斗 · 万人场");
}

/// The hall in the middle of the backdrop, where every shape of window shows it.
void drawHallBackground(Canvas& c) {
    c.draw(background(), c.box());
    c.draw(drawHall, around(c.box().centre(), 1600, 960));
}

/// Heads the window, with room for a title picture in the middle of its top edge.
void drawPageBackground(Canvas& c) {
    c.draw(background(), c.box());
    c.draw(bar(), {0, -3, c.box().w, 84});
}

/// Clear above, for white text, and parchment below, for a ruled-off row of captions and a list in brown.
void drawLedger(Canvas& c) {
    const double width = c.box().w;
    c.draw(well(), {6, 84, width - 12, 82});
    c.draw(lightPanel(), {4, 176, width - 8, c.box().h - 176});
    c.fill(Box(36, 244, width - 72, 2), kCream.dark);
}

const Table kBackdrops{
    "Common/Common",
    {
        {"bg.jpg", kFullScreen, background()},
        {"bg1.jpg", kFullScreen, drawHallBackground},
        {"common-bg.png", kFullScreen, drawPageBackground},
        {"table.jpg", {1600, 1010}, drawCardTable},
        {"header.png", {kFullScreen.w, 84}, bar()},
        {"loading-bg.png", {760, 52}, banner()},
        {"common-content-bg.png", {1220, 620}, panel()},
        {"bg1.png", {1200, 656}, panel(84)},
        {"bg2.png", {1200, 656}, panel(74)},
        {"bg3.png", {842, 556}, panel(76)},
        {"bg4.png", {1180, 120}, listRow()},
        {"bg5.png", {1180, 120}, listRow(kPodium)},
        {"bg8.png", {1180, 140}, listRow()},
        {"bg9.png", {1180, 210}, listRow()},
        {"bg10.png", {900, 572}, panel()},
        {"bg11.png", {820, 420}, lightPanel()},
        {"bg12.png", {844, 630}, panel()},
        {"bg13.png", {812, 212}, panel()},
        {"bg14.png", {740, 430}, panel(76)},
        {"bg15.png", {1170, 510}, well()},
        {"bg16.png", {1180, 510}, drawLedger},
        {"bg17.png", {1180, 70}, listRow()},
    },
};

}  // namespace
}  // namespace art
