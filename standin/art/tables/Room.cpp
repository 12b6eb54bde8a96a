// The card table: its buttons, seats, marks and hints, the compare, and the faces that players send.

#include <fmt/format.h>

#include "art/Table.h"

namespace art {
namespace {

constexpr Size kBet{162, 64};
constexpr Size kTopButton{76, 58};
constexpr Size kExtra{84, 84};
constexpr Size kLevel{132, 34};
constexpr Size kFlag{104, 40};
constexpr Size kMarker{34, 44};
constexpr Size kRoundHint{520, 76};

// Printed on the cloth

void drawGameName(Canvas& c) {
    const Box box = c.box();
    // Everything in the block is faded together, so the print looks like part of the cloth.
    c.faded(0.3, [&] {
        c.text(c.subject.caption, around(box.at(0.5, 0.47), 264, 60), flatInk(kGold.light, true));
        const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
        // The four suits are 34 apart, at 189, 223, 257 and 291 in a picture 480 wide, and so
        // centred on 240.
        for (int i = 0; i < 4; ++i)
            c.fill(suitShape(suits[i], around({box.w / 2 - 51 + 34 * i, 14}, 22)), kGold.light);
        const auto flourish = [&] {
            // The line ends at 170, 8 short of the first suit, whose box begins at 178.
            c.fill(Box(80, 13, 90, 2), horizontal({kGold.light.alpha(0), kGold.light}));
            // Both curls start at the same point, 100, 66: 50 of 100 in a box 52 high from 40, and
            // in one 48 high from 42. Moving one of the boxes alone would pull them apart. The
            // caption's box starts at 108, just clear of them.
            c.stroke(
                path("M100 50 C70 0 30 10 34 50 C37 80 66 74 62 52 C60 40 48 42 50 52", {36, 40, 64, 52}),
                kGold.light, 2.5);
            c.stroke(path("M100 50 C70 110 30 100 0 60", {2, 42, 98, 48}), kGold.light, 1.5);
        };
        flourish();
        // Draws the same ornament again on the right, so a change to the lambda keeps the two
        // sides alike.
        c.mirrored(flourish);
    });
}

void drawLevel(Canvas& c) {
    c.faded(0.36, [&] {
        c.stroke(pill(c.box().inset(2)), kGold.light, 1.5);
        c.text(c.subject.caption, c.box().inset(16, 8), flatInk(kGold.light, true));
    });
}

/// Each caption ends where the room writes its figure.
void drawInfoBar(Canvas& c) {
    const Box box = c.box();
    c.fill(pill(box.inset(2)), vertical({rgb(0x3a0a10, 0.94), rgb(0x160205, 0.94)}));
    c.stroke(pill(box.inset(2)), gilt(), 2);
    // The first entry names its type, from which the compiler deduces that of the others. The
    // offsets count from the middle: in a bar 620 wide the first caption runs from 37 to 85,
    // ending 10 before its figure's position at 95.
    for (const auto& [caption, figureX] : {std::pair{"单注", -215}, {"总注", -10}, {"轮数", 210}}) {
        c.text(caption, {box.w / 2 + figureX - 58, 11, 48, box.h - 22}, flatInk(kCream.base));
    }
    // The separators fall at 206 and 426, ahead of the second and third captions, which start at
    // 242 and 462.
    for (double x : {-104, 116}) c.fill(Box(box.w / 2 + x, 10, 1.5, box.h - 20), kGold.base.alpha(0.45));
}

// Seats

void drawSeatShadow(Canvas& c) {
    // The inset of 8 leaves room for the blur of 6 and the shift of 3 downwards.
    c.soft(rounded(c.box().inset(8).moved(0, 3), 16), kBlack.alpha(0.7), 6);
}

void drawTurnRing(Canvas& c) {
    const Shape ring = rounded(c.box().inset(9), 19);
    // The dark halo goes first and reaches slightly past the ring, which covers 5 to 13 from the
    // edge. The radii fall from 23 to 19 to 15 as the insets grow, so the corners run nearly
    // parallel.
    c.soft(rounded(c.box().inset(4), 23) + rounded(c.box().inset(13), 15), kBlue.dark, 3);
    c.stroke(ring, vertical({rgb(0x5ff5ff), rgb(0x19b5ff)}), 8);
    c.stroke(ring, kWhite.alpha(0.7), 2);
}

void drawStakePlate(Canvas& c) {
    c.draw(plate(0.5), c.box());
    // The chip is a square as high as the plate less a margin of 1, so it takes the left 27 of the
    // 112 and leaves the rest for the amount.
    c.draw(chip(kRed), Box(1, 1, c.box().h - 2, c.box().h - 2));
}

/// Lies across a hand of cards.
Style flag(Tone tone) {
    return [=](Canvas& c) {
        // The slab has a smaller inset than the content, so the caption keeps off the edge. The
        // ink is chosen from the tone, so a new tone needs no colour of its own for the text.
        drawSlab(c, c.box().inset(3), 9, tone);
        drawContent(c, c.box().inset(12, 10), inkOn(tone));
    };
}

/// A shield with the caption at its top; the room writes a number under it.
Style marker(Tone tone) {
    return [=](Canvas& c) {
        const Shape shield =
            path("M50 0 L100 12 L100 62 C100 82 70 94 50 100 C30 94 0 82 0 62 L0 12 Z", c.box().inset(2));
        c.fill(shield, vertical({tone.base, tone.dark}));
        c.stroke(shield, gilt(), 2);
        c.text(c.subject.caption, around(c.box().at(0.5, 0.33), 15), flatInk(kWhite));
    };
}

/// Hangs low on the cards, clear of the markers that a player still in the hand may have.
void drawLookedFlag(Canvas& c) {
    // The picture is 104 x 116 and the flag fills only 76 to 116; the upper part stays
    // transparent. The caption is passed on because the flag reads it from its own subject.
    c.draw(flag(kBlue), {0, c.box().h - kFlag.h, c.box().w, 1.0 * kFlag.h}, c.subject.caption);
}

// Buttons

void drawAutoCall(Canvas& c) {
    // Here the first picture is the ticked one, while the radio button of the profile is marked in
    // its second.
    const bool ticked = c.subject.number == 1;
    const Tone tone = ticked ? kGreen : kBrown;
    // The tick box ends at 39 and the caption starts at 44, so they don't touch. Both have fixed
    // places for a button of 162 x 64 and don't move with its size.
    const Box body = c.box().inset(3).moved(0, -1), tickBox(15, 19, 24, 24);
    drawSlab(c, body, 21, tone);
    c.fill(rounded(tickBox, 5), kCream.light);
    c.stroke(rounded(tickBox, 5), tone.dark, 1.5);
    // The path is stretched over the tick box, not over the whole button, so the tick moves with
    // its box.
    if (ticked) c.stroke(path("M20 50 L44 76 L88 16", tickBox), kRed.base, 4.5);
    c.text(c.subject.caption, {44, 18, 104, 26}, inkOn(tone));
}

/// Its second picture is the grey one.
Style extra(Tone tone) {
    const Style style = [=](Canvas& c) {
        // Draws the medal straight on this canvas, so it uses the row's own caption and pictogram.
        medal(tone).draw(c);
        // Has to come after the medal: it takes out most of the colour and darkens what has been
        // drawn.
        if (c.subject.number == 2) c.adjust(0.15, 0.68);
    };
    return style.frames(1, 2);
}

void drawRewardBox(Canvas& c) {
    // Over the four pictures the box stands upright, leans to -7 degrees, stands upright and leans
    // to 7, with rays behind it in the two leaning ones. At 0.76 of its size it has room to turn.
    if (c.subject.number % 2 == 0) c.draw(rays(), c.box());
    c.rotated(c.subject.number == 2   ? -7
              : c.subject.number == 4 ? 7
                                      : 0,
              c.box().centre(), [&] { c.draw(icon(), c.box().scaled(0.76), "", "🎁"); });
}

// The compare

void drawDuel(Canvas& c) {
    const Box box = c.box().inset(14);
    const Shape frame = rounded(box, 26);
    c.soft(frame, kBlack.alpha(0.8), 12);
    // The clip keeps the waves and the rays inside the rounded frame. The rays need it most: their
    // box is 572 square, while the frame is only 302 high.
    c.clipped(frame, [&] {
        c.fill(box, horizontal({kBlue.dark.mixed(kBlack, 0.5), kBlue.base, kBlue.dark}));
        // Blue covers the whole frame first and red is laid over its right part. The slanted edge
        // goes from 0.54 at the top to 0.46 at the bottom, and the gilt line below repeats these
        // two numbers to cover the seam, so they must change together.
        c.fill(polygon({box.at(0.54, 0), box.at(1, 0), box.at(1, 1), box.at(0.46, 1)}),
               horizontal({kRed.base, kRed.dark, kWine.dark}));
        drawWaves(c, box, 26, kWhite.alpha(0.05));
        c.draw(rays(kWhite.alpha(0.45)), around(box.at(0.5, 0.44), box.w));
        c.fill(box.part(0, 0, 1, 0.24),
               vertical({kBlack.alpha(0.7), kBlack.alpha(0.55), kClear}));  // behind the names
        c.stroke(line(box.at(0.54, 0), box.at(0.46, 1)), gilt(), 4);
    });
    // Stroked outside the clip, which would otherwise cut away the outer half of the line.
    c.stroke(frame, gilt(), 5);
}

void drawVersus(Canvas& c) {
    c.draw(glow(kOrange.light), c.box());
    c.rotated(-8, c.box().centre(), [&] { c.text("VS", c.box().inset(14, 30), kTitleInk); });
}

/// A different bolt between the two hands in each frame.
void drawLightning(Canvas& c) {
    const Box box = c.box().inset(8, 14);
    constexpr int kKinks = 11;
    // The second branch is a thinner bolt with kinks of its own: its strokes are 3 and 1.5 wide
    // against 7 and 3.5.
    for (int branch = 0; branch < 2; ++branch) {
        Shape bolt;
        Point from = box.at(0, 0.5);
        for (int i = 1; i <= kKinks; ++i) {
            const double along = 1.0 * i / kKinks;
            // The second sine is zero at the right end, so the bolt comes back to the middle
            // there, level with its start. The first scatters the kinks: squaring `i` makes them
            // irregular, and the frame and branch numbers shift them. There is no random number,
            // so a frame comes out the same each time. For the first kink of branch 0 in frame 1:
            // sin(4.0) * sin(pi / 11) = -0.757 * 0.282 = -0.213.
            const double swing = std::sin(i * i * 1.7 + c.subject.number * 2.3 + branch * 4) *
                                 std::sin(along * std::numbers::pi);
            // The swing lies between -1 and 1, and half of it around 0.5 never leaves the box. The
            // -0.213 above gives a height of 0.393.
            const Point to = box.at(along, 0.5 + swing / 2);
            bolt += line(from, to);
            from = to;
        }
        // The whole bolt is gathered into one shape first, so it is stroked and shadowed once and
        // not segment by segment. The white core then goes on top.
        c.shadowed(kBlue.light, 8, 0, [&] { c.stroke(bolt, kBlue.light, 7 - 4 * branch); });
        c.stroke(bolt, kWhite, 3.5 - 2 * branch);
    }
}

void drawArrow(Canvas& c) {
    const Shape arrow = path("M30 0 L70 0 L70 45 L100 45 L50 100 L0 45 L30 45 Z", c.box().inset(3));
    c.fill(arrow, kGold.shaded());
    c.stroke(arrow, kRed.dark, 2.5);
}

void drawWinnerLight(Canvas& c) {
    c.draw(glow(kGold.base), c.box());
    // The light is strongest around a plate of 200 x 94 in the middle; the wider glow behind it
    // fills the picture.
    c.soft(rounded(around(c.box().centre(), 200, 94), 12), kGold.base, 9);
}

// Chat

/// One of three pieces, cut at `x` from a bubble whose middle starts at 20 and is 120 long.
Style bubblePiece(double x) {
    return [=](Canvas& c) {
        // Subtracting `x` slides the whole bubble to the left, so the canvas shows only the slice
        // that starts there. The corners, 10 in radius, lie at 9 to 19 and 143 to 153, outside the
        // middle slice of 20 to 140, which can thus be stretched without bending them.
        const Shape body = rounded({9 - x, 1, 144, 38}, 10);
        const Shape tail = polygon({{11 - x, 13}, {1.5 - x, 22}, {11 - x, 26}});
        // Both outlines come before both fills. Drawn one part at a time, an outline would remain
        // visible across the joint between the tail and the body.
        for (const Shape& part : {body, tail}) c.stroke(part, kGold.dark, 2);
        for (const Shape& part : {body, tail}) c.fill(part, kCream.light);
    };
}

std::vector<Row> actionHints() {
    struct Hint {
        const char* name;
        const char* caption;
        Tone tone;
    };
    constexpr Hint kHints[] = {
        {"raise", "加注", kOrange}, {"call", "跟注", kGreen}, {"fold", "弃牌", kSlate},
        {"see", "看牌", kBlue},     {"allin", "全押", kRed},
    };
    std::vector<Row> rows;
    for (const Hint& hint : kHints) {
        // Makes the bubble in one flat colour by using the base twice. The ink is still chosen
        // from the hint's own tone.
        const Tone tone{hint.tone.base, hint.tone.base, kCream.light};
        for (Tail tail : {Tail::Left, Tail::Right}) {
            // Copies the whole hint, tone and tail. This is needed because `kHints` is a local
            // array that is gone when the rows are drawn; the captions themselves are string
            // literals and stay.
            const Style style = [=](Canvas& c) {
                c.draw(bubble(tone, tail), c.box());
                c.text(c.subject.caption, c.box().inset(18, 11), inkOn(hint.tone));
            };
            // Two rows for each of the five hints, ten in all, with names such as
            // `room-tip-raise-left.png`.
            rows.push_back(
                {fmt::format("room-tip-{}-{}.png", hint.name, tail == Tail::Left ? "left" : "right"),
                 {104, 48},
                 style,
                 hint.caption});
        }
    }
    return rows;
}

std::vector<Row> faces() {
    constexpr const char* kChatFaces[] = {"😀", "😂", "😎", "😍", "😘", "😜",    "🤑", "🤔", "😏", "😴",
                                          "😭", "😡", "😱", "😓", "😵", "🤐", "🥳", "👍",    "👏", "🙏"};
    std::vector<Row> rows;
    for (std::size_t i = 0; i < std::size(kChatFaces); ++i) {
        // Numbers start at 1 and are padded to two digits, from `face01` to `face20`. The order of
        // the array decides them, so a new face belongs at the end.
        rows.push_back({fmt::format("room-game_face{:02}.png", i + 1), {84, 84}, icon(), "", kChatFaces[i]});
    }

    struct Thrown {
        const char* name;
        int frames;
        const char* flying;
        const char* landed;
        Color light;
    };
    constexpr Thrown kThrown[] = {
        {"flower", 11, "🌹", "💐", kPink.light}, {"cheers", 8, "🍺", "🍻", kGold.light},
        {"kiss", 11, "💋", "💞", kPink.light},   {"bomb", 9, "💣", "💥", kOrange.light},
        {"egg", 7, "🥚", "🍳", kGold.light},  {"shoe", 10, "👞", "💫", kBlue.light},
    };
    // Each thrown thing gives two rows: a still picture for the flight and a burst of `frames`
    // pictures for the landing.
    for (const Thrown& face : kThrown) {
        rows.push_back({fmt::format("{}.png", face.name), {72, 72}, icon(), "", face.flying});
        // The doubled braces come out of the formatting as a plain `{}`: `flower` becomes
        // `flower{}.png`, with the place for the picture's number still open.
        rows.push_back({fmt::format("{}{{}}.png", face.name),
                        {160, 160},
                        burst(face.light).frames(1, face.frames),
                        "",
                        face.landed});
    }
    return rows;
}

const Table kFrames{
    "Room/room.plist",
    {
        {"room-game.png", {480, 132}, drawGameName, "三张经典"},
        {"room-junior.png", kLevel, drawLevel, "初级场"},
        {"room-middle.png", kLevel, drawLevel, "中级场"},
        {"room-snior.png", kLevel, drawLevel, "高级场"},
        {"room-tuhao.png", kLevel, drawLevel, "土豪场"},
        {"room-jingying.png", kLevel, drawLevel, "精英场"},
        {"room-info.png", {620, 44}, drawInfoBar},

        {"room-goback", kTopButton, button(kRed), "", "back"},
        {"room-chat", kTopButton, button(kTeal), "", "💬"},
        {"room-store", kTopButton, button(kPurple), "", "coins"},
        {"room-setting", kTopButton, button(kBrown), "", "⚙️"},
        {"room-call", kBet, button(kGreen), "跟注"},
        {"room-raise", kBet, button(), "加注"},
        {"room-compare", kBet, button(kPurple), "比牌"},
        {"room-see", kBet, button(kBlue), "看牌"},
        {"room-fold", kBet, button(kRed), "弃牌"},
        {"room-allin", kBet, button(kGold), "全押"},
        {"room-callon", kBet, Style(drawAutoCall).frames(1, 2), "跟到底"},
        {"room-ready", {240, 96}, button(), "准备"},
        {"room-prop", {104, 104}, extra(kPurple), "道具", "🃏"},
        {"room-tv", kExtra, extra(kBlue), "电视", "📺"},
        {"caipiao", {100, 100}, roundButton(), "时时彩", "🎱"},
        {"room-taskgift_{}.png", {92, 92}, Style(drawRewardBox).frames(1, 4)},
        {"room-raise-bg.png", {700, 168}, panel()},

        {"room-player.png", {146, 146}, drawSeatShadow},
        {"room-player-timer.png", {152, 152}, drawTurnRing},
        {"room-bet-bg.png", {112, 28}, drawStakePlate},
        {"room-money-bg.png", {124, 32}, plate(0.75)},
        {"room-tip_ready.png", {120, 44}, flag(kGreen), "已准备"},
        {"room-tip-see.png", {kFlag.w, 116}, drawLookedFlag, "已看牌"},
        {"room-tip-lose.png", kFlag, flag(kWine), "比牌输"},
        {"room-tip-fold.png", kFlag, flag(kSlate), "已弃牌"},
        {"room-fanbei-flag.png", kMarker, marker(kPurple), "倍"},
        {"room-jinbi-flag.png", kMarker, marker(kBlue), "禁"},
        {"room-game_tips1.png", kRoundHint, ribbon(), "现在可以比牌了"},
        {"room-game_tips2.png", kRoundHint, ribbon(), "即将达到轮数上限"},
        {"room-game_tips3.png", kRoundHint, ribbon(), "已达轮数上限"},
        {"room-game_light.png", {340, 220}, drawWinnerLight},

        {"room-vs-bg.png", {600, 330}, drawDuel},
        {"room-vs-text.png", {136, 136}, drawVersus},
        {"room-vs-bomb", {96, 100}, roundButton(), "比牌", "💣"},
        {"room-vs-arrow.png", {44, 46}, drawArrow},
    },
};

// Goes into the same plist as `kFrames`, but as a table of its own, since its rows are computed.
const Table kHints{"Room/room.plist", actionHints()};
const Table kFaces{"Anima/anima.plist", faces()};

// The five numbers reach `drawLightning` as the frame number, which is what makes the five bolts
// differ.
const Table kLightning{"Room/game_lightning.plist",
                       {{"game_lightning{}.png", {190, 100}, Style(drawLightning).frames(1, 5)}}};
const Table kFire{"Room/game_fire.plist", {{"game_fire", {220, 220}, burst().frames(1, 7), "", "💥"}}};

// The cuts at 0, 20 and 140 follow from the widths 20 and 120, and the last 15 end at 155, just
// past the body's end at 153. If a width changes, the later cuts must too.
const Table kBubble{
    "Room",
    {
        {"room-chat-bg1.png", {20, 40}, bubblePiece(0)},
        {"room-chat-bg2.png", {120, 40}, bubblePiece(20)},
        {"room-chat-bg3.png", {15, 40}, bubblePiece(140)},
    },
};

}  // namespace
}  // namespace art
