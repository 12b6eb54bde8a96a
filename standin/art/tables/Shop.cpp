// The shop, the prize exchange, the records, the safe box and the market.

#include "art/Table.h"

namespace art {
namespace {

// Sizes are width, then height. kTab serves the shop, the records and the market alike, so a
// change here reaches three sheets; kTitle also sizes the title drawn inside the help picture.
constexpr Size kTab{204, 58};
constexpr Size kTitle{440, 54};
constexpr Size kHeap{140, 140};
constexpr Size kCard{372, 324};
constexpr Size kAction{160, 60};
constexpr Size kField{528, 53};

// Markup: each term is gold and bold, followed by a full-width space, and blank lines part the
// entries. Adjacent literals are joined as they stand, so the space after the first "span" has to
// stay inside its quotes.
constexpr const char* kHelp =
    "<span "
    "foreground='#ffd76a'><b>钻石</b></"
    "span>　充值获得，1元兑换1钻石。这里的充值都是模拟的，立即到账，不会产生任何费用。\n\n"
    "<span foreground='#ffd76a'><b>金币</b></span>　用钻石兑换，用于各种牌局。一次换得越多，送得越多。\n\n"
    "<span foreground='#ffd76a'><b>道具</b></span>　道具卡在牌桌上使用；加密锁和钥匙用于转赠和开启宝箱。\n\n"
    "<span foreground='#ffd76a'><b>座驾</b></span>　入座时驾车登场，也可以赠送给其他玩家。\n\n"
    "<span foreground='#ffd76a'><b>VIP</b></span>　累计充值达到相应金额即可升级，终身有效。\n\n"
    "<span foreground='#ffd76a'><b>奖券</b></span>　在牌桌上赢牌或转动转盘获得，可以兑换奖品。";

void drawHelp(Canvas& c) {
    c.draw(panel(76), c.box());
    c.draw(title(), around({c.box().w / 2, 38}, kTitle.w, kTitle.h), "商城帮助");
    // On the 900 x 580 picture this leaves 800 x 450 for the text, from y 104 to 554, clear of the
    // title, which ends at y 65.
    c.paragraph(kHelp, {50, 104, c.box().w - 100, c.box().h - 130}, 23, kCream.light);
}

/// The pictogram on a bed of so many coins.
Style heap(int coins) {
    // The lambda copies its count, because it runs after this function has returned.
    return [=](Canvas& c) {
        const Box box = c.box();
        c.draw(glow(kOrange.light.alpha(0.7)), box);
        // The pictogram grows from 0.62 of the box with no coins to 0.87 with five, and stands 4
        // higher to leave room for the coins at its foot.
        c.draw(icon(), box.scaled(0.62 + 0.05 * coins).moved(0, -4), "", c.subject.pictogram);
        // The row is centred whatever its length: three coins stand at 0.35, 0.5 and 0.65 of the
        // width. Dividing by 2.0 keeps the half step of an even count, so two stand at 0.425 and
        // 0.575. Odd coins sit a little lower, and a count of 0 draws none.
        for (int i = 0; i < coins; ++i) {
            drawCoin(
                c, around(box.at(0.5 + 0.15 * (i - (coins - 1) / 2.0), 0.82 + 0.04 * (i % 2)), box.w * 0.24));
        }
    };
}

/// A parchment card with a lit window; a name is written above that, and a price on the pill below it.
Style showcase(Tone tone, double windowTop, double priceY) {
    return [=](Canvas& c) {
        const Box box = c.box();
        // The window ends 32 above the middle of the price, whose slab is 52 high, so a gap of 6
        // remains. For prize() the height is 262 - 32 - 68 = 162. priceY has to exceed windowTop
        // by more than 32, or no window is left.
        const Box window(26, windowTop, box.w - 52, priceY - 32 - windowTop);
        c.draw(lightPanel(), box);
        c.clipped(rounded(window, 14), [&] {
            c.fill(window, radial({tone.light, tone.base, tone.dark}));
            // The rays are a square 1.3 times as wide as the window, 416 on a kCard, so they run
            // past its corners and the clip trims them.
            c.draw(rays(tone.light.mixed(kWhite, 0.3).alpha(0.4)), around(window.centre(), window.w * 1.3));
        });
        // Stroked outside the clip, which would cut off the outer half of the line.
        c.stroke(rounded(window, 14), gilt(), 3);
        // Without a pictogram the window stays empty, as for shop-reward-bg.png.
        if (!c.subject.pictogram.empty()) c.draw(icon(), window.inset(6).square(), "", c.subject.pictogram);
        drawSlab(c, around({box.w / 2, priceY}, 210, 52), 24, kGold);
    };
}

// The window starts 20 higher than that of shop-reward-bg.png and is 17 taller, 162 against 145.
Style prize(Tone tone) {
    return showcase(tone, 68, 262);
}

void drawFlag(Canvas& c) {
    const Box box = c.box();
    // Path coordinates run from 0 to 100 across the box. This is a diagonal band over the top
    // right corner, from the top edge to the right edge.
    c.fill(path("M0 0 L58 0 L100 42 L100 100 Z", box), kRed.shaded());
    // The band's midline passes 29 / √2, about 20.5 hundredths, from the centre. The text is
    // therefore set 0.21 above the centre and turned about it, to run along the band.
    c.rotated(45, box.centre(),
              [&] { c.text("特惠", around(box.at(0.5, 0.29), box.w * 0.56, box.h * 0.32)); });
}

/// A strongbox with gold bands and a clasp.
void drawChest(Canvas& c) {
    const Box b = c.box();
    const Shape body = path("M6 90 L6 42 C6 20 18 12 32 12 L68 12 C82 12 94 20 94 42 L94 90 Z", b);
    c.fill(body, kRed.shaded());
    // The bands span the full box, and the clip trims them to the rounded lid. The outline
    // follows, to cover their ends.
    c.clipped(body, [&] {
        for (const Box band : {b.part(0.2, 0, 0.1, 1), b.part(0.7, 0, 0.1, 1), b.part(0, 0.44, 1, 0.08)})
            c.fill(band, gilt());
    });
    c.stroke(body, gilt(), 3);
    drawCoin(c, around(b.at(0.5, 0.52), b.w * 0.32));
}

/// Nothing but an arrow at the right end, which marks the sorted column and the drop-down.
void drawSortMark(Canvas& c) {
    // Picture 1 stays blank for the unmarked state; picture 2 gets the arrow.
    if (c.subject.number == 1) return;
    const Shape arrow = path("M81 40 L97 40 L89 64 Z", c.box());
    // The stroke goes first, so that the fill covers its inner half and a rim of 1.5 is left.
    c.stroke(arrow, kOrange.dark, 3);
    c.fill(arrow, kOrange.shaded());
}

// The picture number is not read, so both frames in kMarket look the same.
void drawChoice(Canvas& c) {
    c.fill(rounded(c.box(), 8), vertical({kWine.light, kWine.base}));
}

// Shares kField with the plain input box, so swapping one picture for the other shifts nothing.
void drawPressedField(Canvas& c) {
    c.draw(inputBox(), c.box());
    c.adjust(1, 0.85);
}

// A row gives name, size, style, caption and pictogram; a style reads the last two from the
// canvas's subject, so a pictogram without a caption needs the empty string before it. Tabs and
// buttons come in several states and have names without an extension. shop-btn01.png is a single
// picture, hence only(1).
const Table kShop{
    "Shop/shop.plist",
    {
        {"shop-money", kTab, tab(), "金币"},
        {"shop-prop", kTab, tab(), "道具"},
        {"shop-car", kTab, tab(), "座驾"},
        {"shop-vip", kTab, tab(), "VIP"},
        {"shop-reward", kTab, tab(), "奖品兑换"},
        {"shop-rewardlog", kTab, tab(), "兑换记录"},
        {"shop-pay", {78, 42}, button(kGreen), "充值"},
        {"shop-help", {78, 42}, button(kTeal), "帮助"},
        {"shop-btn01.png", {180, 70}, button(kGold).only(1)},
        {"shop-flag.png", {66, 66}, drawFlag},
        {"shop-reward-bg.png", kCard, showcase(kWine, 88, 265)},
        {"announcement-title.png", kTitle, title(), "兑奖须知"},
        {"money01.png", kHeap, heap(0), "", "coin"},
        {"money02.png", kHeap, heap(1), "", "coins"},
        {"money03.png", kHeap, heap(2), "", "ingot"},
        {"money04.png", kHeap, heap(3), "", "purse"},
        {"money05.png", kHeap, heap(4), "", "🏆"},
        {"money06.png", kHeap, heap(5), "", "👑"},
        {"reward01.png", kCard, prize(kGreen), "", "📞"},
        {"reward02.png", kCard, prize(kTeal), "", "☎️"},
        {"reward03.png", kCard, prize(kBlue), "", "💳"},
        {"reward04.png", kCard, prize(kPurple), "", "🧧"},
        {"reward05.png", kCard, prize(kPink), "", "💻"},
        {"reward06.png", kCard, prize(kOrange), "", "📱"},
    },
};

// The first field is a folder and not a .plist, so these pictures stay outside the sheet.
const Table kShopFiles{
    "Shop",
    {
        {"shop-help.png", {900, 580}, drawHelp},
        {"line.png", {1160, 3}, divider()},
    },
};

// kMessages in Social.cpp feeds this sheet too, so a name must not occur in both tables.
const Table kRecords{
    "Msg/msg.plist",
    {
        {"msg-rewardlog", kTab, tab(), "兑奖记录"},
        {"msg-paylog", kTab, tab(), "充值记录"},
    },
};

const Table kSafeBox{
    "Chest/chest.plist",
    {
        {"chest-my", {228, 58}, tab(), "我的宝箱"},
        {"chest-rank", {228, 58}, tab(), "领取宝箱"},
        {"chest-zhiyuan", {228, 58}, tab(), "金币支援"},
        {"chest-update", {168, 56}, button(kPurple), "升级VIP"},
        {"chest-limit", {168, 56}, button(kBlue), "额度说明"},
        {"chest-save", kAction, button(kGreen), "存入"},
        {"chest-give", kAction, button(), "转赠"},
        {"chest-get", kAction, button(kGreen), "领取"},
        {"chest-buy", {120, 54}, button(), "购买"},
        {"chest-find", {180, 66}, button(kGreen), "查找"},
        {"chest-addfriend", {168, 60}, button(kBlue), "加为好友"},
        {"chest-box.png", {66, 60}, drawChest},
        {"chest-limit-tip.png", kTitle, title(), "存储额度"},
        {"chest-give-tip.png", kTitle, title(), "转赠宝箱"},
    },
};

const Table kMarket{
    "Business/business.plist",
    {
        {"business-moneyshop", kTab, tab(), "金币市场"},
        {"business-myshop", kTab, tab(), "我的商品"},
        {"business-sell", {176, 52}, button(), "我要出售"},
        {"business-refresh", {132, 48}, button(kBlue), "刷新"},
        {"business-buy", kAction, button(kGreen), "购买"},
        {"business-callback", kAction, button(), "回收"},
        {"business-white", {129, 66}, Style(drawSortMark).frames(1, 2)},
        {"business-info-bg.png", {1158, 98}, listRow()},
        {"business-money.png", {72, 72}, icon(), "", "coins"},
        {"business-sell-title.png", kTitle, title(), "出售金币"},
        {"business-sell-sell", {189, 72}, button(kGreen), "出售"},
        {"business-sell-show-number.png", kField, inputBox()},
        {"business-sell-show-numbe2.png", kField, drawPressedField},
        {"business-sell-select", {518, 53}, Style(drawChoice).frames(1, 2)},
    },
};

const Table kMarketFiles{
    "Business",
    {
        {"business-bg.png", {1200, 680}, panel(84)},
    },
};

}  // namespace
}  // namespace art
