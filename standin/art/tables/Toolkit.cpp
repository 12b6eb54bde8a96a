// The pictures of the shared dialogs, the spinner and the effects layer.

#include "art/Table.h"

namespace art {
namespace {

constexpr Size kTitle{440, 54};
constexpr Size kSlider{460, 26};
// The track and the fill of a bar share one size, so that the fill lies exactly over the track.
constexpr Size kProgress{250, 26};

/// 36 frames of 70 x 70, six to a row: a ring of beads around a turning coin.
void drawSpinner(Canvas& c) {
    constexpr int kBeads = 12;
    for (int frame = 0; frame < 36; ++frame) {
        // The column is frame % 6 and the row frame / 6: frame 8 starts at (140, 70). Six cells of
        // 70 make the 420 that kFiles gives as the picture's size, so the two must change
        // together.
        const Box cell(frame % 6 * 70, frame / 6 * 70, 70, 70);
        c.fill(ellipse(cell.inset(1)), kWine.dark.alpha(0.7));
        for (int bead = 1; bead <= kBeads; ++bead) {
            const double strength = 1.0 * bead / kBeads;
            // Beads are 26 degrees apart, so twelve span 286 and leave a gap between the faint
            // tail and the bright head. The ring turns 10 degrees a frame, and 36 frames close the
            // circle without a jump. The largest bead reaches 27 + 4.4 from the centre, inside the
            // disc's radius of 34.
            c.fill(circle(cell.centre().towards(frame * 10 + bead * 26, 27), 1.2 + 3.2 * strength),
                   kGold.base.mixed(kGold.light, strength).alpha(strength));
        }
        // The width follows the cosine: full at frame 0, edge-on at 9, full again at 18. Two such
        // rounds fit into the 36 frames, so the coin loops with the beads.
        drawCoin(c, cell.scaled(0.48), std::abs(std::cos(frame * std::numbers::pi / 18)));
    }
}

void drawTurningCoin(Canvas& c) {
    // Full width at progress 0 and 1, edge-on at 0.5.
    drawCoin(c, c.box().square().inset(1), std::abs(std::cos(c.subject.progress * std::numbers::pi)));
}

void drawStar(Canvas& c) {
    // Largest at progress 0.2 and shrinking on both sides: 0.88 of the box at 0, 0.52 at 1.
    c.pictogram("sparkle", c.box().scaled(1 - 0.6 * std::abs(c.subject.progress - 0.2)));
}

void drawCheckBox(Canvas& c) {
    c.draw(inputBox(), c.box().inset(4));
    // Picture 1 is the empty box; checkbox-select.png asks for number 2 to get the tick.
    if (c.subject.number == 1) return;
    const Shape tick = path("M24 50 L44 70 L86 18", c.box());
    // The wider dark stroke lies under the green one and shows as a rim of 1.75.
    c.stroke(tick, kGreen.dark, 10);
    c.stroke(tick, vertical({kGreen.light, kGreen.base}), 6.5);
}

void drawWalletBar(Canvas& c) {
    // Two plates of 130 with a gap of 5 take up 265 of the picture's 266.
    c.draw(plate(), {0, 0, 130, c.box().h}, "", "coin");
    c.draw(plate(), {135, 0, 130, c.box().h}, "", "diamond");
}

void drawToast(Canvas& c) {
    c.fill(rounded(c.box().inset(1), 11), rgb(0x1c0306, 0.9));
    c.stroke(rounded(c.box().inset(1), 11), kGold.base, 1.5);
}

/// A slice of a light panel: 0 is its top, 1 its bottom.
Style noticeSlice(double where) {
    constexpr double kWhole = 140;
    // Draws the whole panel of 140, shifted up so that the canvas shows one part of it. The frame
    // of height 30 at 1 is shifted by 110 and shows the last 30; the one of height 20 at 0.5 is
    // shifted by 60 and shows 60 to 80. The slices thus share one panel's shading.
    return [=](Canvas& c) { c.draw(lightPanel(), {0, -where * (kWhole - c.box().h), c.box().w, kWhole}); };
}

const Table kFrames{
    "Common/Common/common.plist",
    {
        {"buy-money-tip.png", kTitle, title(), "温馨提示"},
        {"update-tip.png", kTitle, title(), "版本更新"},
        {"exit-tip.png", kTitle, title(), "退出游戏"},
        {"notice-tip.png", kTitle, title(), "游戏公告"},
        {"help-tip.png", kTitle, title(), "游戏规则"},
        {"share-tip.png", kTitle, title(), "分享有礼"},
        {"money-icon.png", {140, 140}, icon(), "", "coins"},
        {"quick-start", {180, 70}, button(), "快速开始"},
        {"share-icon.png", {96, 96}, medal(kGreen), "", "💬"},
        {"share-friend", {260, 70}, button(kGreen), "分享给好友"},
        {"share-all", {260, 70}, button(), "分享到朋友圈"},
        {"checkbox-unselect.png", {52, 52}, drawCheckBox},
        {"checkbox-select.png", {52, 52}, Style(drawCheckBox).only(2)},
        {"qucik_money", {190, 54}, tab(), "购买金币"},
        {"qucik_rmb", {190, 54}, tab(), "充值钻石"},
        {"quick_top_bg.png", {266, 28}, drawWalletBar},
        {"quickbuy-bg.png", {378, 74}, listRow()},
        {"quick-buy", {132, 56}, button(kGold)},
        {"star{}.png", {30, 30}, Style(drawStar).frames(1, 5)},
        {"coin-purse1.png", {150, 150}, icon(), "", "purse"},
    },
};

const Table kFiles{
    "Common",
    {
        {"Loading/loading2.png", {420, 420}, drawSpinner},
        {"Coin/coin-coin{}.png", {38, 41}, Style(drawTurningCoin).frames(1, 9)},
        {"Toast/toast-bg.png", {48, 42}, drawToast},
        {"Setting/tip.png", kTitle, title(), "游戏设置"},
        {"Setting/progress-bg.png", kSlider, track()},
        {"Setting/progress-fg.png", kSlider, trackFill()},
        {"Setting/progress-thumb.png", {50, 50}, medal(), "", "spade"},
        {"KXProgress/progress-bg.png", kProgress, inputBox()},
        {"KXProgress/progress-fg.png", kProgress, trackFill(kGold)},
        {"Notice/frame_up.png", {760, 30}, noticeSlice(0)},
        {"Notice/frame_middle.png", {760, 20}, noticeSlice(0.5)},
        {"Notice/frame_down.png", {760, 30}, noticeSlice(1)},
    },
};

// The caption lists the characters in the order they are drawn. In number01.png these are the 15
// consecutive ASCII codes from + to 9, 30 wide each; slot_number1.png has ten of 33. A changed
// list needs a changed width.
const Table kEffects{
    "Slot",
    {
        {"number01.png", {450, 40}, digits(), "+,-./0123456789"},
        {"slot_number1.png", {330, 42}, digits(), "0123456789"},
        {"win-light.png", {560, 560}, rays()},
    },
};

}  // namespace
}  // namespace art
