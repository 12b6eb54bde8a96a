/*
 * Builds a question with two buttons from a table row chosen by mode, and lets the caller fill in
 * the text once it is open. The row decides the panel, the buttons, their places and whether there
 * is a title picture or a cross. The setters work on the finished panel: they put the body under
 * one tag, so that a later text takes the place of an earlier one, and add a text title only where
 * no title exists.
 */
#include "ui/dialogs/AlertDialog.h"

#include "net/HttpAgent.h"

namespace cardhall {
namespace {

using Mode = AlertDialog::Mode;

enum Tag { kTitle = 9, kBody = 10, kFirst = 20, kSecond = 21, kClose = 22 };

// The defaults describe the usual dialog, and a row of `kLayouts` names only what differs. The
// rows are found by the number of the mode, so they must stay in the order of `Mode`. A null title
// leaves room for a text one.
struct Layout {
    const char* title;
    float buttonY = 78;
    float bodyOffset = 0;
    const char* first = "common-ok";
    const char* second = "common-cancel";
    const char* panel = "bg14.png";
    bool firstOnTheLeft = false;
    bool hasCross = false;
};

/// By mode.
constexpr Layout kLayouts[] = {
    {.title = nullptr},
    {.title = "buy-money-tip.png", .second = "quick-start", .hasCross = true},
    {.title = "update-tip.png", .buttonY = 70},
    {.title = "exit-tip.png", .firstOnTheLeft = true},
    {.title = "buy-money-tip.png", .buttonY = 63, .bodyOffset = 15},
    {.title = "buy-money-tip.png"},
    {.title = "paygift-tip.png", .buttonY = 75, .bodyOffset = 15, .first = "paygift-get", .panel = "bg3.png"},
    {.title = nullptr, .first = "common-retry", .second = "common-quit"},
};

// `countKey` names the entry of the game configuration whose number replaces the `{}` in the
// caption.
struct Gift {
    const char* icon;
    const char* caption;
    const char* countKey;
};

constexpr Gift kGifts[] = {
    {"paygift-rmb.png", "钻石X{}倍", "firstPayRmbRatio"},
    {"paygift-fanbei4.png", "4倍卡X{}", "firstPayFanbei4"},
    {"paygift-fanbei8.png", "8倍卡X{}", "firstPayFanbei8"},
    {"paygift-tiren.png", "踢人卡X{}", "firstPayTiren"},
    {"paygift-jinbi.png", "禁比卡X{}", "firstPayJinbi"},
    {"paygift-huanpai.png", "换牌卡X{}", "firstPayHuanpai"},
};

const Layout& layoutOf(Mode mode) {
    // A negative number becomes a huge one in this cast, so the single comparison below catches
    // both ends of the range.
    const auto index = static_cast<std::size_t>(mode);
    return kLayouts[index < std::size(kLayouts) ? index : 0];
}

}  // namespace

AlertDialog& AlertDialog::startAlertDialog(Mode mode, Selector answer) {
    auto& dialog = open<AlertDialog>(mode);
    dialog.setSelector(std::move(answer));
    return dialog;
}

AlertDialog& AlertDialog::startAlertDialog(std::string text, Selector answer) {
    auto& dialog = startAlertDialog(Mode::Plain, std::move(answer));
    dialog.setString(std::move(text));
    return dialog;
}

AlertDialog::AlertDialog(Mode mode) : Popup(kStyle, commonPicture(layoutOf(mode).panel)), mode_(mode) {
    const Layout& layout = layoutOf(mode);
    if (layout.title) addTitle(layout.title, kTitle);

    const float w = panel().width();
    // The second button mirrors the first about the middle of the panel. At a width of 800 the
    // first stands at 570 and the second at 230, or at 170 and 630 when the first is on the left.
    const float firstX = (layout.firstOnTheLeft ? w / 4 : 3 * w / 4) - 30;
    addButton(panel(), {.at = {firstX, layout.buttonY}, .tag = kFirst}, layout.first,
              {this, [this] { closeAndReport(1); }});
    addButton(panel(), {.at = {w - firstX, layout.buttonY}, .tag = kSecond}, layout.second,
              {this, [this] { closeAndReport(0); }});
    if (layout.hasCross) addCloseButton(kClose);
    if (mode == Mode::FirstPaymentGift) addGifts();
}

void AlertDialog::addGifts() {
    const auto [w, h] = panel().size();
    panel().add<Label>({.at = {w / 2, h - 116}, .tag = kBody}, "每月首次充值任意金额，即可领取以下大礼包！",
                       30);
    panel().add<Label>({.at = {w / 2, 160}, .tag = kBody},
                       "每个账号每个月只可享受一次活动优惠！礼品以个人邮件发送。", 26, kWhite,
                       TextBox{.width = w - 100});

    // The spacing is made for exactly six gifts, 124 apart plus the gap. A width of 854 gives a
    // gap of 10 and centres from 92 to 762, which leaves 92 on either side. Another number of
    // gifts needs new figures here.
    const float gap = (w - 784) / 7;
    float x = gap + 82;
    for (const Gift& gift : kGifts) {
        const int count = gameConfig()[gift.countKey].asInt();
        panel().add<Sprite>({.at = {x, 300}}, gift.icon);
        panel().add<Label>({.at = {x, 238}}, fmt::format(fmt::runtime(gift.caption), count), 22);
        x += gap + 124;
    }
}

void AlertDialog::setBody(std::string text, float fontSize, const TextBox& box, Point position) {
    panel().replace<Label>({.at = position, .anchor = kLeft, .tag = kBody}, std::move(text), fontSize, kWhite,
                           box);
}

void AlertDialog::setTitle(std::string title, float belowTop) {
    // The title picture carries the same tag, so it wins over the text, as does a text title set
    // earlier.
    if (panel().child(kTitle)) return;
    panel().add<Label>({.at = {panel().width() / 2, panel().height() - belowTop}, .tag = kTitle},
                       std::move(title), 30, kYellow);
}

void AlertDialog::setString(std::string text) {
    setBody(std::move(text), 22, leftBox(panel().width() - 60), {45, panel().height() / 2 + 30});
}

void AlertDialog::setStringCenter(std::string text) {
    setBody(std::move(text), 30, {.width = panel().width() - 130}, {75, panel().height() / 2 + 15});
}

void AlertDialog::setTitleContent(std::string title, std::string body) {
    // The offset lowers the text in modes that ask for it. With a panel 500 high and an offset of
    // 15, `middle` is 235 and the body stands at 265.
    const float middle = panel().height() / 2 - layoutOf(mode_).bodyOffset;
    setBody(std::move(body), 26, leftBox(panel().width() - 90), {45, middle + 30});
    setTitle(std::move(title), 36);
}

void AlertDialog::setTitleContent1Content2(std::string title, std::string line1, std::string line2) {
    const float middle = panel().height() / 2 - layoutOf(mode_).bodyOffset;
    // The icon is placed from the true middle of the panel, so the mode's offset moves the two
    // lines but not the icon.
    panel().add<Sprite>({.at = {130, panel().height() / 2 + 10}}, "money-icon.png");
    setBody(std::move(line1), 26, leftBox(480), {230, middle + 60});
    panel().add<Label>({.at = {230, middle - 30}, .anchor = kLeft}, std::move(line2), 26, kGreen,
                       leftBox(480));
    setTitle(std::move(title), 40);
}

}  // namespace cardhall
