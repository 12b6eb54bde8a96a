// The buttons, icons and small files that several features share.

#include "art/Table.h"

namespace art {
namespace {

// Lists shared pictures by name, size and style, with a caption and a pictogram where the style
// needs them. Most rows combine ready-made styles, while the local functions cover props,
// portraits, gifts and the car showroom. Those that depend on a colour return a lambda holding a
// copy of the tone; the others are used as styles directly. Caption, pictogram and picture number
// reach the drawing through c.subject, so one style can serve many rows.
constexpr Size kButton{180, 70};
constexpr Size kToken{48, 48};
constexpr Size kGift{90, 90};
constexpr Size kAvatar{144, 144};

/// A prop card, marked with the caption or the pictogram.
Style propCard(Tone tone) {
    return [=](Canvas& c) {
        // The margins leave room for the tilt. In a 48 pixel square the card is about 34.6 x 42.2,
        // and turned by 8 degrees it spans about 40.1 x 46.6, which still fits. Enlarging the card
        // or the angle would cut its corners.
        const Box card = c.box().square().part(0.14, 0.05, 0.72, 0.88);
        c.rotated(-8, card.centre(), [&] {
            drawSlab(c, card, card.w * 0.16, tone);
            // Drawn inside the same rotation, so the mark tilts with the card. The insets leave a
            // nearly square space, about 25.6 x 25.3 on a 48 pixel token, which suits a single
            // Chinese character.
            c.text(c.subject.caption, card.inset(card.w * 0.13, card.h * 0.2), inkOn(tone));
        });
    };
}

Style portrait(Tone tone) {
    return [=](Canvas& c) {
        c.fill(c.box(), tone.shaded());
        // The box of the rays is 1.5 times the picture, more than the 1.41 of a square's diagonal,
        // so even a round burst reaches the corners.
        c.draw(rays(kWhite.alpha(0.5)), c.box().scaled(1.5));
        // The figure's box starts at 0.09 and is 0.96 high, so it ends at 1.05: about 7 pixels
        // below a 144 pixel portrait, where the edge cuts it off.
        c.shadowed(kBlack.alpha(0.5), 9, 2,
                   [&] { c.pictogram(c.subject.pictogram, c.box().part(0.02, 0.09, 0.96, 0.96)); });
    };
}

// The corner radius stays at 13 pixels for masks from 82 to 138 wide, so larger avatars look less
// rounded.
void drawAvatarMask(Canvas& c) {
    c.fill(rounded(c.box(), 13), kWhite);
}

/// The countdown is written over its face.
void drawClock(Canvas& c) {
    // Shrinking the body to 0.8, or 60.8 of 76 pixels, makes room for the bells and feet around
    // it.
    const Box body = c.box().square().scaled(0.8);
    // One pair of angles places both bells and feet, the feet being turned by 180 degrees. The
    // legs start at the centre, so the body has to be drawn after this loop to hide their inner
    // ends and half of the bells.
    for (double angle : {-38, 38}) {
        c.fill(circle(body.centre().towards(angle, body.w * 0.5), body.w * 0.17), kGold.shaded());
        c.stroke(line(body.centre(), body.centre().towards(180 + angle, body.w * 0.6)), kGold.dark, 5);
    }
    drawSlab(c, body, body.w / 2, kRed);
    c.fill(ellipse(body.scaled(0.76)), radial({kWine.base, kWine.dark}));
}

void drawPerfume(Canvas& c) {
    const Box b = c.box();
    const Shape flask = path("M40 34 L60 34 L84 50 L80 80 L66 93 L34 93 L20 80 L16 50 Z", b);
    // The neck goes in first. It spans 0.24 to 0.35 of the height, while the stopper ends at 0.26
    // and the flask begins at 0.34, so both overlap it and no gap shows.
    c.fill(b.part(0.42, 0.24, 0.16, 0.11), gilt());
    c.fill(path("M41 5 L59 5 L66 15 L58 26 L42 26 L34 15 Z", b), kGold.shaded());
    c.fill(flask, kPink.shaded());
    c.fill(path("M40 38 L21 52 L24 77 L31 70 L30 55 Z", b), kWhite.alpha(0.45));
    c.stroke(flask, kWhite.alpha(0.8), 2);
    c.pictogram("heart", around(b.at(0.5, 0.65), b.w * 0.3));
    c.pictogram("sparkle", around(b.at(0.78, 0.3), b.w * 0.32));
}

Style giftTile(Tone tone) {
    // The picture number is read when the tile is drawn, not when the style is made: number 1
    // takes the given tone and the other picture is orange.
    const Style style = [=](Canvas& c) { c.draw(poster(c.subject.number == 1 ? tone : kOrange), c.box()); };
    return style.frames(1, 2);
}

/// A spotlit floor for a car, with a dark foot for its name.
void drawShowroom(Canvas& c) {
    c.draw(well(), c.box());
    c.draw(glow(kOrange.light.alpha(0.5)), c.box().part(0.03, 0.03, 0.94, 0.7));
    c.draw(divider(), {c.box().w * 0.1, c.box().h * 0.64, c.box().w * 0.8, 1});
}

void drawChosenCar(Canvas& c) {
    c.draw(glowFrame(), c.box());
    // 62 from the right less the 48 of the medal leaves a margin of 14, equal to the one at the
    // top.
    c.draw(medal(kGreen), {c.box().w - 62, 14, 48, 48}, "", "check");
}

// Where a row has a pictogram but no caption, the empty string keeps the pictogram in its own
// place. Avatar boxes go with the masks of the same number and are 8 pixels larger, or 9 for
// number 89, so that the frame shows round the picture; resize them in pairs.
const Table kFrames{
    "Common/Common/common.plist",
    {
        {"common-ok", kButton, button(kGreen), "确定"},
        {"common-cancel", kButton, button(kRed), "取消"},
        {"common-retry", kButton, button(kGreen), "重试"},
        {"common-quit", kButton, button(kRed), "退出"},
        {"common-submit", {174, 64}, button(), "提交"},
        {"common-send", {116, 56}, button(kGreen), "发送"},
        {"common-sendmail", kButton, button(kGreen), "发送邮件"},
        {"common-sendcar", {180, 62}, button(kBlue), "赠送座驾"},
        {"common-addfriend", {180, 62}, button(kGreen), "加为好友"},
        {"common-delfriend", {180, 62}, button(kRed), "删除好友"},
        {"common-givegift", {180, 62}, button(), "赠送礼物"},
        {"common-gain-vip", {200, 70}, button(kPurple), "成为VIP", "👑"},
        {"common-close", {64, 64}, roundButton(), "", "close"},
        {"common-back", {64, 64}, roundButton(kOrange), "", "back"},
        {"common-return", {84, 50}, button(), "返回"},
        {"lobby-help", {60, 60}, roundButton(kTeal), "?"},

        {"common-money.png", kToken, icon(), "", "coin"},
        {"common-rmb.png", kToken, icon(), "", "diamond"},
        {"common-coin.png", kToken, icon(), "", "voucher"},
        {"common-libao.png", kToken, icon(), "", "🎁"},
        {"common-huanpai.png", kToken, propCard(kGreen), "换"},
        {"common-jinbi.png", kToken, propCard(kBlue), "禁"},
        {"common-fanbei4.png", kToken, propCard(kOrange), "x4"},
        {"common-fanbei8.png", kToken, propCard(kPurple), "x8"},
        {"common-tiren.png", kToken, propCard(kRed), "踢"},
        {"common-laba.png", {46, 40}, icon(), "", "📢"},
        {"common-clock.png", {76, 76}, drawClock},
        {"common-w00.png", {32, 36}, label(), "万"},

        {"common-bg.png", {708, 48}, plate()},
        {"common-tip-bg.png", {440, 42}, banner()},
        {"common-input-bg1.png", {1122, 174}, inputBox()},
        {"common-input-bg2.png", {60, 48}, inputBox()},
        {"common-chatbg-left.png", {60, 60}, bubble(kCream, Tail::Left)},
        {"common-chatbg-right.png",
         {60, 60},
         bubble({rgb(0xe2fbc4), rgb(0xb5ec8a), kGreen.dark}, Tail::Right)},

        {"avatar-mask-82.png", {82, 82}, drawAvatarMask},
        {"avatar-mask-89.png", {89, 89}, drawAvatarMask},
        {"avatar-mask-96.png", {96, 96}, drawAvatarMask},
        {"avatar-mask-122.png", {122, 122}, drawAvatarMask},
        {"avatar-mask-138.png", {138, 138}, drawAvatarMask},
        {"avatar-box-82.png", {90, 90}, frame()},
        {"avatar-box-89.png", {98, 98}, frame()},
        {"avatar-box-96.png", {104, 104}, frame()},
        {"avatar-box-122.png", {130, 130}, frame()},
        {"avatar-box-138.png", {146, 146}, frame()},
    },
};

// Cars.cpp has a table for the same plist with the vehicles themselves, so look in both before
// adding or renaming a picture. The frame for a chosen car is 12 pixels larger each way than the
// 360 x 200 background.
const Table kGiftsAndGarage{
    "Common/common-other.plist",
    {
        {"common-gift-flower.png", kGift, icon(), "", "💐"},
        {"common-gift-perfume.png", kGift, drawPerfume},
        {"common-gift-ring.png", kGift, icon(), "", "💍"},
        {"common-gift-car.png", kGift, icon(), "", "🏎️"},
        {"common-gift-house.png", kGift, icon(), "", "🏡"},
        {"common-gift-plane.png", kGift, icon(), "", "✈️"},
        {"common-gift-btn", {124, 124}, giftTile(kWine)},
        {"common-gift-bg.png", {116, 112}, well()},
        {"common-gift-bg2.png", {784, 104}, well()},
        {"common-car-bg.png", {360, 200}, drawShowroom},
        {"common-car-min-bg.png", {250, 146}, drawShowroom},
        {"common-car-select01.png", {360, 200}, seeThrough()},
        {"common-car-select02.png", {372, 212}, drawChosenCar},
    },
};

// The prop cards repeat the tones and captions of the 48 pixel tokens in kFrames at twice the
// size. Change both places to keep a prop recognisable.
const Table kFirstPayGifts{
    "Lobby/paygift.plist",
    {
        {"paygift-tip.png", {440, 54}, title(), "首充大礼包"},
        {"paygift-get", kButton, button(), "充值领取"},
        {"paygift-rmb.png", {96, 96}, icon(), "", "diamond"},
        {"paygift-huanpai.png", {96, 96}, propCard(kGreen), "换"},
        {"paygift-jinbi.png", {96, 96}, propCard(kBlue), "禁"},
        {"paygift-fanbei4.png", {96, 96}, propCard(kOrange), "x4"},
        {"paygift-fanbei8.png", {96, 96}, propCard(kPurple), "x8"},
        {"paygift-tiren.png", {96, 96}, propCard(kRed), "踢"},
    },
};

// The names here carry their own folder. Both number strips hold the same ten digits, with 30
// pixels for each in the first and 24 in the second.
const Table kFiles{
    "Common",
    {
        {"Common/gg.png", kAvatar, portrait(kBlue), "", "🤵🏻"},
        {"Common/mm.png", kAvatar, portrait(kPink), "", "👩🏻"},
        {"Common/wanren-mm.png", kAvatar, portrait(kPurple), "", "👸🏻"},
        {"Common/number01.png", {300, 40}, digits(), "0123456789"},
        {"Common/number03.png", {240, 40}, digits(), "0123456789"},
        {"Common/starEffect.png", {32, 32}, label(), "", "sparkle"},
        {"Caipiao/bet_hint01.png", {54, 32}, badge()},
        {"Caipiao/bet_hint02.png", {28, 28}, badge()},
    },
};

}  // namespace
}  // namespace art
