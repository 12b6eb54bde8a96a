// The VIP badges: a small one beside names and a large crest, changing colour every three levels.

#include "art/Table.h"

namespace art {
namespace {

// The last level that toneOf has a colour for; 19 would index past its table.
constexpr int kTopLevel = 18;

Tone toneOf(int level) {
    constexpr Tone kTones[] = {kSlate, kGreen, kTeal, kBlue, kPurple, kPink, kRed};
    // Rounds up to groups of three: level 0 gives slate, 1 to 3 green, and 16 to 18 red, the last
    // entry. The index is not checked.
    return kTones[(level + 2) / 3];
}

void drawCrown(Canvas& c, Box box) {
    const Shape crown = path("M14 96 L2 26 L29 56 L50 6 L71 56 L98 26 L86 96 Z", box);
    c.stroke(crown, kBrown.dark, 2.5);
    c.fill(crown, kGold.shaded());
    // The beads sit on the three upper points of the path, so the two sets of numbers must change
    // together.
    for (Point tip : {box.at(0.02, 0.26), box.at(0.5, 0.06), box.at(0.98, 0.26)}) {
        c.fill(circle(tip, box.w * 0.06), kGold.light);
    }
}

void drawSmallBadge(Canvas& c) {
    // The crown reaches down to 0.42 of the height and the plate starts at 0.3, so the plate,
    // drawn later, hides the crown's foot.
    drawCrown(c, c.box().part(0.3, 0.06, 0.4, 0.36));
    const Box plate = c.box().part(0, 0.3, 1, 0.7);
    c.draw(badge(toneOf(c.subject.number)), plate);
    c.text("V" + std::to_string(c.subject.number), plate.inset(7, 4), kWhiteInk);
}

void drawCrest(Canvas& c) {
    const Box box = c.box();
    const Tone tone = toneOf(c.subject.number);
    // Kept as a lambda so that mirrored() can draw the same wing on the other side.
    const auto wing = [&] {
        const Shape feathers = path(
            "M30 36 C20 38 8 34 2 26 C2 38 6 44 12 48 L5 48 C8 56 13 60 19 61 L13 64 C18 72 26 74 34 72 Z",
            box);
        c.stroke(feathers, kBrown.dark, 2);
        c.fill(feathers, kGold.shaded());
    };
    wing();
    c.mirrored(wing);
    drawCrown(c, box.part(0.31, 0.04, 0.38, 0.26));
    const Shape shield = path("M23 28 L77 28 L77 62 C77 80 62 90 50 96 C38 90 23 80 23 62 Z", box);
    c.fill(shield, tone.shaded());
    // The wider brown stroke shows as a line of 1 on both sides of the gilt one.
    c.stroke(shield, kBrown.dark, 6);
    c.stroke(shield, gilt(), 4);
    c.text("VIP", box.part(0.3, 0.33, 0.4, 0.19), kWhiteInk);
    c.text(std::to_string(c.subject.number), box.part(0.32, 0.53, 0.36, 0.3), kGoldInk);
    // Level 0 has a crest but no small badge. Adjusting comes last, to take in the wings and the
    // text too.
    if (c.subject.number == 0) c.adjust(0.2, 0.95);
}

const Table kBadges{
    "Common/Vip/vip.plist",
    {
        {"vip{}.png", {54, 38}, Style(drawSmallBadge).frames(1, kTopLevel)},
        {"user_vip_{}.png", {108, 92}, Style(drawCrest).frames(0, kTopLevel)},
    },
};

}  // namespace
}  // namespace art
