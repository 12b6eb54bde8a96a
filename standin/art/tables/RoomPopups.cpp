// The card table's pop-ups: the back menu, the settlement, the props and the chat.

#include "art/Table.h"

namespace art {
namespace {

constexpr Size kTitle{440, 54};
constexpr Size kRow{800, 76};
constexpr Size kPropButton{96, 104};
constexpr Size kProp{150, 190};

/// Over the columns of the settlement's rows.
void drawBalanceHeader(Canvas& c) {
    for (const auto& [heading, x] :
         {std::pair{"玩家", 160}, {"输赢", 315}, {"金币", 460}, {"牌型", 599}, {"手牌", 719}}) {
        // The multiplication turns `x` into a double, since braces refuse an int variable there.
        // The headings are 90 wide and their centres at least 120 apart, so they can't overlap.
        c.text(heading, around({1.0 * x, c.box().h / 2}, 90, 26), kGoldInk);
    }
}

/// Picture 01 can be played and 02 cannot.
Style propButton(Tone tone) {
    const Style style = [=](Canvas& c) {
        c.draw(poster(tone), c.box(), c.subject.caption, c.subject.pictogram);
        // Applied after the poster, so the caption and the pictogram turn dark and grey along with
        // it.
        if (c.subject.number == 2) c.adjust(0, 0.6);
    };
    return style.frames(1, 2);
}

/// Behind one of the three cards; 02 is the chosen one.
void drawCardPlace(Canvas& c) {
    // The inset leaves a margin of 8 around the well, 96 x 118 of the 112 x 134, in which the
    // glowing frame of the chosen card can show. Both pictures share the well, so the card doesn't
    // jump when it is chosen.
    c.draw(well(), c.box().inset(8));
    if (c.subject.number == 2) c.draw(glowFrame(), c.box());
}

// Shares its plist with the tables in Room.cpp and one in Profile.cpp, so names must not repeat
// there. The two row backgrounds have one size and can stand in for each other, the second in a
// gold tone mixed here.
const Table kFrames{
    "Room/room.plist",
    {
        {"room-switch", {180, 70}, button(kBlue), "换桌"},
        {"room-back", {180, 70}, button(), "返回大厅"},

        {"room-balance-win.png", kTitle, title(), "恭喜获胜"},
        {"room-balance-lose.png", kTitle, title(), "再接再厉"},
        {"room-balance-header.png", {800, 44}, drawBalanceHeader},
        {"room-balance-bg1.png", kRow, listRow()},
        {"room-balance-bg2.png", kRow, listRow({kGold.light, rgb(0xffd96a), kGold.base})},
        {"room-balance-coin-bg.png", {640, 70}, banner()},

        {"room-huanpai", kPropButton, propButton(kGreen), "换牌", "refresh"},
        {"room-jinbi", kPropButton, propButton(kBlue), "禁比", "🛡️"},
        {"room-fanbei4", kPropButton, propButton(kOrange), "四倍", "4"},
        {"room-fanbei8", kPropButton, propButton(kPurple), "八倍", "8"},
        {"room-prop-huanpai-title.png", kTitle, title(), "换牌卡"},
        {"room-prop-jinbi-title.png", kTitle, title(), "禁比卡"},
        {"room-prop-fanbei-title.png", kTitle, title(), "翻倍卡"},
        {"room-prop-jinbi.png", kProp, poster(kBlue), "禁比", "🛡️"},
        {"room-prop-fanbei4.png", kProp, poster(kOrange), "四倍", "4"},
        {"room-prop-fanbei8.png", kProp, poster(kPurple), "八倍", "8"},
        {"room-card-bg", {112, 134}, Style(drawCardPlace).frames(1, 2)},

        {"room-chat-text", {170, 54}, tab(), "常用语"},
        {"room-chat-face", {170, 54}, tab(), "表情"},
        {"room-chat-bg.png", {494, 54}, listRow()},
        {"room-chat-send", {120, 56}, button(kGreen), "发送"},
    },
};

// The chat's background belongs to the folder and not to the plist above.
const Table kFiles{
    "Room",
    {
        {"chat-bg.png", {518, 496}, panel(72)},
    },
};

}  // namespace
}  // namespace art
