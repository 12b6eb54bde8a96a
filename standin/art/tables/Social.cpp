// The broadcast panel with the friends, the red packets, the message centre and the event page.

#include "art/Table.h"

namespace art {
namespace {

// kPacketTip is shared by the fresh and the opened packets, so a packet keeps its size when its
// picture changes.
constexpr Size kSideTab{64, 140}, kViewTab{160, 54}, kRowButton{150, 60}, kRoundButton{58, 58};
constexpr Size kPacketTip{350, 112}, kRadio{48, 48};

/// The dark strip under a panel's input, clear of the panel's frame.
void drawInputStrip(Canvas& c) {
    // On the 900 x 96 picture the strip runs from y 10 to y 82: the shift by 2 leaves 14 free
    // below and 10 above.
    c.draw(well(), c.box().inset(14, 12).moved(0, -2));
}

/// Picture 1 is the current one.
void drawSideTab(Canvas& c) {
    const bool current = c.subject.number == 1;
    drawSlab(c, c.box().inset(2), 14, current ? kOrange : kWine);
    // The caption carries its own line break, which stacks its two characters. The inset leaves
    // them 34 x 84 of the 64 x 140 tab.
    c.text(c.subject.caption, c.box().inset(15, 28), current ? kWhiteInk : kGoldInk);
}

// Nested discs: on the 48 x 48 picture the gilt one is 42 across and the coloured one 34, which
// leaves a gilt ring 4 wide. The check mark gets the inner 26.
Style radio(Tone tone, bool chosen) {
    return [=](Canvas& c) {
        c.fill(ellipse(c.box().inset(3)), gilt());
        c.fill(ellipse(c.box().inset(7)), tone.shaded());
        if (chosen) c.pictogram("check", c.box().inset(11));
    };
}

Style packetTip(Tone tone) {
    return [=](Canvas& c) {
        // The inset keeps the outer half of the outline on the canvas.
        const Box body = c.box().inset(2);
        const Shape outline = rounded(body, 14);
        c.fill(outline, vertical({tone.base, tone.base.mixed(tone.dark, 0.6)}));
        // Darkens the lower 40 percent; the clip keeps this band within the rounded corners.
        c.clipped(outline, [&] { c.fill(body.part(0, 0.6, 1, 0.4), tone.dark.alpha(0.7)); });
        c.stroke(outline, gilt(), 2);
    };
}

/// A red envelope whose flap reaches down to `flap`.
void drawEnvelope(Canvas& c, Box body, double flap) {
    const Shape outline = rounded(body, 24);
    c.fill(outline, vertical({kRed.base, kRed.dark}));
    c.clipped(outline, [&] {
        drawWaves(c, body, 26, kGold.light.alpha(0.07));
        // The ellipse is centred on the envelope's top edge, so its lower half is the flap and its
        // lowest point lies at body.y + flap. It is 60 wider on each side, so the flap still has
        // depth at the edges: about 71 of 112 for the opened packet.
        const Shape lid = ellipse({body.x - 60, body.y - flap, body.w + 120, 2 * flap});
        // The shadow has to come before the lid, which covers all but its lower fringe.
        c.soft(lid, kBlack.alpha(0.5), 8);
        c.fill(lid, vertical({kRed.light, kRed.light, kRed.base}));
        c.stroke(lid, kGold.base, 3);
    });
    // Drawn after the clip has ended, so the line keeps its full width and covers the ends of the
    // flap's edge.
    c.stroke(outline, gilt(), 4);
}

/// The window's contents stand 40 left of its middle, which leaves room for a heap of gold.
void drawOpenedPacket(Canvas& c) {
    // The picture is 490 wide, with its middle at 245. The envelope spans 4 to 406, so its middle
    // is at 205, as is the title's: 45 + 320 / 2.
    drawEnvelope(c, {4, 4, 402, 582}, 112);
    c.draw(title(), {45, 28, 320, 56}, "恭喜发财");
    c.pictogram("ingot", around({440, 480}, 84));
    // Reaches from 394 to 486, so the gold overlaps the envelope's edge and still ends inside the
    // picture. It comes last to lie in front.
    c.pictogram("coins", around({440, 542}, 92));
}

/// The amount is written 30 right of the middle and 130 below it.
void drawWinningPacket(Canvas& c) {
    // On the 520 x 440 picture the centre is (260, 220). The envelope's middle is at 90 + 200 =
    // 290, and the row for the amount is centred on (290, 350). Moving either means moving the
    // text written over it.
    drawEnvelope(c, {90, 10, 400, 420}, 170);
    c.draw(title(), {120, 44, 340, 64}, "抢到红包");
    c.draw(medal(kGold), around({290, 190}, 130), "福");
    c.draw(listRow(), around({290, 350}, 360, 76));
}

void drawSendForm(Canvas& c) {
    c.draw(panel(76), c.box());
    c.draw(title(), around({c.box().w / 2, 42}, 340, 52), "发红包");
}

void drawSendField(Canvas& c) {
    // The inset of 2 leaves room for the outer half of the outline.
    const Shape outline = rounded(c.box().inset(2), 12);
    c.fill(outline, kBlack);
    c.stroke(outline, kGold.dark, 2);
}

void drawEventRow(Canvas& c) {
    drawSlab(c, c.box().inset(3), 16, kRed);
    // The caption and the pictogram come from the table row, so one more event needs a row in
    // kEvents and no new code.
    drawContent(c, c.box().inset(24), kGoldInk);
}

// The side tabs ask for frames 1 and 2 because drawSideTab tells the current tab by its number.
// buzz-world-tip.png is a lone picture of a tab, so only(2) picks one state.
const Table kPanel{
    "Common/Buzz/common-buzz.plist",
    {
        {"buzz-world", kSideTab, Style(drawSideTab).frames(1, 2), "世\n界"},
        {"buzz-friend", kSideTab, Style(drawSideTab).frames(1, 2), "好\n友"},
        {"buzz-world-tip.png", kViewTab, tab().only(2), "世界广播"},
        {"buzz-button.png", {900, 96}, drawInputStrip},
        {"buzz-friend-chat", kViewTab, tab(), "聊天"},
        {"buzz-friend-list", kViewTab, tab(), "好友列表"},
        {"buzz-friend-inform", kViewTab, tab(), "好友申请"},
        {"buzz-friend-chat-list-bg.png", {286, 480}, well()},
        {"buzz-friend-chat-bg.png", {588, 480}, listRow()},
        {"buzz-friend-chat-list-content.png", {260, 104}, listRow()},
        {"buzz-friend-chat-friend-select.png", {28, 40}, icon(), "", "right"},
        {"buzz-friend-list-content.png", {860, 104}, listRow()},
        {"buzz-friend-infom.png", {860, 130}, listRow()},
        {"buzz-friend-delete-btn", kRoundButton, roundButton(kBlue), "", "🗑️"},
        {"buzz-friend-refresh", kRoundButton, roundButton(kGreen), "", "refresh"},
        {"buzz-friend-inform-ok", kRowButton, button(kGreen), "同意"},
        {"buzz-friend-inform-reject", kRowButton, button(kRed), "拒绝"},
        {"buzz-friend-delete", kRowButton, button(kRed), "删除"},
        {"buzz-friend-search", {150, 56}, button(), "查找"},
    },
};

// A packet's state shows in its tone: red at first, slate in the "geted" pictures. Left and right
// share one style and so look alike.
const Table kRedPackets{
    "Red/red.plist",
    {
        {"red-send", {170, 58}, button(), "发红包"},
        {"red_nomal.png", {48, 48}, medal(kGold), "开"},
        {"red_gray.png", {48, 48}, medal(kSilver), "福"},
        {"red-tip-left.png", kPacketTip, packetTip(kRed)},
        {"red-tip-right.png", kPacketTip, packetTip(kRed)},
        {"red-geted-tip-left.png", kPacketTip, packetTip(kSlate)},
        {"red-geted-tip-right.png", kPacketTip, packetTip(kSlate)},
        {"red-geted-text.png", {116, 76}, stamp(kOrange), "已领取"},
        {"red-geted-avatar01.png",
         {90, 90},
         [](Canvas& c) { c.stroke(rounded(c.box().inset(4), 14), kSilver.shaded(), 4); }},
        {"red-send-bg.png", {690, 550}, drawSendForm},
        {"red-txt-bg02.png", {60, 60}, drawSendField},
        {"red-send-select01.png", kRadio, radio(kCream, false)},
        {"red-send-select02.png", kRadio, radio(kGreen, true)},
        {"red-send-select03.png", kRadio, radio(kSlate, false)},
        {"red-get-bg.png", {490, 590}, drawOpenedPacket},
        {"red-get-info.png", {370, 62}, listRow()},
    },
};

// The frame number replaces {}, so two rows fill one series: red-get-icon01.png to
// red-get-icon04.png are coins, and 05 and 06 are larger ingots. The ranges must not overlap.
const Table kCelebration{
    "Red/redgetani.plist",
    {
        {"red-get-succ-bg.png", {520, 440}, drawWinningPacket},
        {"red-get-icon0{}.png", {84, 84}, icon().frames(1, 4), "", "coin"},
        {"red-get-icon0{}.png", {96, 96}, icon().frames(5, 6), "", "ingot"},
    },
};

// Adds to the sheet that kRecords in Shop.cpp also feeds.
const Table kMessages{
    "Msg/msg.plist",
    {
        {"msg-my", {204, 58}, tab(), "个人消息"},
        {"msg-sys", {204, 58}, tab(), "系统消息"},
        {"msg-mail.png", {40, 40}, icon(), "", "📩"},
        {"msg-uid", {100, 30}, seeThrough().frames(1, 2)},
        {"msg-tip.png", {440, 70}, title(), "精彩活动"},
        {"help-input-box.png", {540, 150}, well()},
    },
};

const Table kEvents{
    "Event",
    {
        {"event01.png", {700, 104}, drawEventRow, "每日登录送金币", "🎁"},
    },
};

}  // namespace
}  // namespace art
