// The login bonus, bankruptcy relief, the three activity panels and the lucky bags' tabs.

#include "art/Table.h"

namespace art {
namespace {

// Shared by both title pictures in kFrames, so they change size together.
constexpr Size kTitle{440, 54};
constexpr Ink kProseInk = flatInk(kCream.base);

/// The game measures from the bottom.
Point fromBottom(const Canvas& c, double x, double y) {
    // With a canvas 530 high, a y of 140 becomes 390. Positions that go through here keep their
    // distance from the bottom edge if the picture's height changes.
    return {x, c.box().h - y};
}

void drawLit(Canvas& c, const std::string& pictogram, Point centre, double side) {
    // The glow is half as large again as the picture, so it shows as a halo all round.
    c.draw(glow(kGold.light.alpha(0.55)), around(centre, side * 1.5));
    c.shadowed(kBlack.alpha(0.55), 6, 4, [&] { c.pictogram(pictogram, around(centre, side)); });
}

/// A sunken gap in the prose, where the game writes a number.
void drawGap(Canvas& c, Point centre, double width) {
    const Shape gap = rounded(around(centre, width, 40), 10);
    c.fill(gap, kRed.dark);
    c.stroke(gap, kGold.base, 1.5);
}

/// A leaf of the calendar: the day goes on its pale head, the reward on its dark foot.
void drawDay(Canvas& c) {
    // The second inset is the width of the gold edge: the gilt card is filled first and the face
    // then covers all but its outer 3.5.
    const Box card = c.box().inset(6), face = card.inset(3.5);
    const Point middle = face.centre();
    c.soft(rounded(card.moved(0, 2), 16), kBlack.alpha(0.7), 4);
    c.fill(rounded(card, 16), gilt());
    c.clipped(rounded(face, 13), [&] {
        c.fill(face, radial({kOrange.light, kRed.base, kRed.dark}));
        c.draw(rays(), around(middle, face.w * 1.4));
        c.fill(Box(face.x, face.y, face.w, 36), vertical({kCream.light, kCream.base}));
        c.fill(Box(face.x, face.y + face.h - 36, face.w, 36), vertical({kWine.base, kWine.dark}));
        for (const double y : {face.y + 36, face.y + face.h - 37})
            c.fill(Box(face.x, y, face.w, 1.5), kGold.base);
    });
    drawLit(c, "ingot", {middle.x, middle.y - 4}, 80);
    c.pictogram("sparkle", around({middle.x - 52, middle.y - 12}, 24));
    c.pictogram("sparkle", around({middle.x + 52, middle.y + 12}, 18));
}

void drawDayReached(Canvas& c) {
    // The table makes this picture 12 larger each way than the leaf from drawDay(), so when both
    // share a centre the frame surrounds the leaf.
    c.draw(glowFrame(kGold.light, 18), c.box());
    c.draw(medal(kGreen), around({c.box().w - 40, c.box().h / 2 + 4}, 54), "", "check");
}

void drawPet(Canvas& c) {
    const double w = c.box().w;
    c.draw(panel(76, kFelt), c.box(), "萌宠豹子");
    drawLit(c, "🐆", {170, 162}, 160);
    drawLit(c, "purse", {w - 170, 168}, 124);
    c.text("养豹子 天天领金币", around({w / 2, 132}, 280, 40), kGoldInk);
    c.fill(rounded(around(fromBottom(c, w / 2, 280), w - 22, 46), 4), kBlack.alpha(0.45));
    // In the table's height of 560 the rules run from 322 to 526, below the dark strip centred on
    // 280.
    const Box rules(36, c.box().h - 238, w - 72, 204);
    c.draw(over(prose(26), well()), rules,
           "<b><span color='#ffd75e'>饲养秘籍</span></b>\n"
           "1、每逢双数整点过10分，豹子就会吐出金币。\n"
           "2、每级每次吐500金币，最多为您保存一天的产量。\n"
           "3、每领取5次升1级，最高9级，常来看看它吧！");
}

void drawRechargeDraw(Canvas& c) {
    struct Prize {
        Tone tone;
        const char *name, *pictogram;
    };
    constexpr Prize kPrizes[] = {{kOrange, "金币", "coins"}, {kGreen, "换牌卡", "换"},
                                 {kBlue, "禁比卡", "禁"},    {kPink, "4倍卡", "×4"},
                                 {kPurple, "8倍卡", "×8"},   {kRed, "踢人卡", "踢"}};
    const double w = c.box().w;
    c.draw(panel(76), c.box(), "充值抽奖");
    drawLit(c, "🎁", {120, 146}, 92);
    // Six posters at steps of 116 span 580 between the outer centres, so starting 290 left of the
    // middle centres the row. At 114 wide they stay 2 apart.
    double x = w / 2 - 290;
    for (const Prize& prize : kPrizes) {
        c.draw(poster(prize.tone), around(fromBottom(c, x, 256), 114, 134), prize.name, prize.pictogram);
        x += 116;
    }
    c.draw(well(), around(fromBottom(c, w / 2, 114), w - 96, 124));
    // Each piece of a sentence is placed by its middle, with a gap between pieces. In the first
    // line the words end at 342, the gap runs from 350 to 418 and the next words start at 426.
    // Moving one piece means moving its neighbours, and a moved gap no longer matches where the
    // game writes.
    const auto write = [&](const char* words, double middle, double y, double width) {
        c.text(words, around(fromBottom(c, middle, y), width, 28), kProseInk);
    };
    write("您现在还有", 272, 140, 140);
    drawGap(c, fromBottom(c, 384, 140), 68);
    write("次抽奖机会", 496, 140, 140);
    write("每累计充值", 162, 90, 140);
    drawGap(c, fromBottom(c, 274, 90), 68);
    write("钻石，就可以获得", 426, 90, 224);
    drawGap(c, fromBottom(c, 568, 90), 48);
    write("次抽奖", 642, 90, 84);
}

void drawDoubleRecharge(Canvas& c) {
    const double w = c.box().w;
    c.draw(panel(76, {kPurple.base, kPurple.dark, rgb(0x1d0838)}), c.box(), "充值双倍送");
    c.draw(rays(kPurple.light), around({190, 236}, 330));
    drawLit(c, "diamond", {140, 226}, 150);
    drawLit(c, "diamond", {236, 256}, 120);
    c.text("钻石×2", around({w - 205, 226}, 320, 84), kTitleInk);
    c.text("充多少，送多少，每天一次", around({w - 205, 300}, 330, 28), kProseInk);
    c.draw(well(), around(fromBottom(c, w / 2, 78), w - 52, 88));
    // At a width of 760 these words end at 540 and the gap starts at 552. Both are measured from
    // the right edge, so they keep together if the width changes.
    c.text("每天首笔达标即翻倍，单笔充值钻石满", around(fromBottom(c, w - 450, 70), 460, 28), kProseInk);
    drawGap(c, fromBottom(c, w - 180, 70), 56);
}

const Table kFrames{
    "Lobby/lobby-csy.plist",
    {
        {"bonus-tip.png", kTitle, title(), "每日登录奖励"},
        {"bonus-bg.png", {176, 156}, drawDay},
        {"bonus-ok.png", {188, 168}, drawDayReached},
        {"bonus-get", {220, 70}, button(kGreen), "领取奖励", "coin"},
        {"broke-tip.png", kTitle, title(), "破产救济"},
        {"broke-get", {180, 64}, button(kOrange), "领取", "coin"},
        {"broke-buy", {180, 64}, button(kGreen), "充值", "diamond"},
        {"lobby-lottery-btn", {190, 64}, button(kGreen), "马上抽奖"},
        {"activity-pay", {100, 58}, button(kGreen), "充值"},
    },
};

// Sizes and painters belong together: drawRechargeDraw() places its sentences at fixed distances
// from the left, chosen for a width of 780, while its posters follow the middle.
const Table kPanels{
    "Common/Activity",
    {
        {"activity-baozi-bg.png", {780, 560}, drawPet},
        {"activity-lottery-bg.png", {780, 530}, drawRechargeDraw},
        {"activity-shuangbei-bg.png", {760, 490}, drawDoubleRecharge},
    },
};

const Table kLuckyBags{
    "Luckybag/luckybag.plist",
    {
        {"luckybag-get", {204, 58}, tab(), "领取礼包"},
        {"luckybag-log", {204, 58}, tab(), "领取记录"},
    },
};

}  // namespace
}  // namespace art
