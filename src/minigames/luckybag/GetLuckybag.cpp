/*
 * Sends a typed bag code to the server and shows what it paid. `submit` starts the request and
 * `showOutcome` takes the reply: it sets the player's money, runs the coin effects, writes the
 * result line and empties the field. The three nodes these methods need are references, so they
 * are created in the initializer list, before the rest of the layout.
 */
#include "minigames/luckybag/GetLuckybag.h"

#include "ui/Ui.h"
#include "ui/shapes/TabbedScreen.h"

namespace cardhall {
namespace {

enum Tag { kCode = 51, kCaption = 52, kSubmit = 53, kResult = 54 };

constexpr std::size_t kShortestCode = 10;
/// The `type` of a bag that pays again after 7 and 14 login days in a row.
constexpr int kPaysAgain = 1;

constexpr const char* kHint =
    "温馨提示：\n"
    "1、礼包号为类似'c3e7b1f4d9a6c2e8b5f1d7a3c9e4b6f2d8a1c'这样的字符;\n"
    "2、输入正确的礼包号，提交就可以获得相应的金币;\n"
    "3、某些礼包，除了第一次领取金币之外，如果能完成7天和14天连续登陆，都可以获得相应的金币，"
    "详细请到领取记录查看具体金币。";

}  // namespace

GetLuckybag::GetLuckybag()
    : Layer(TabbedScreen::kPageSize),
      effects_(add<CommonTip>({.z = 100000})),
      code_(add<EditBox>(
          {.at = {200, 450}, .anchor = kLeft, .tag = kCode}, "common-input-bg2.png", Size(700, 60),
          EditStyle{.placeholder = "请输入礼包号", .maxCharacters = 40, .color = {200, 30, 100}})),
      result_(add<Label>({.at = {80, 400}, .anchor = kTopLeft, .tag = kResult}, "", 28, kWhite,
                         leftBox(kLayoutSize.width - 160))) {
    // Added after the field and the result line, the background needs a negative z to lie under
    // them.
    add<Sprite>({.at = {590, 5}, .anchor = kBottom, .z = -1}, commonPicture("bg15.png"));
    add<Label>({.at = {80, 450}, .anchor = kLeft, .tag = kCaption}, "礼包号：", 30);
    addButton(*this, {.at = {1040, 450}, .tag = kSubmit}, "common-submit", {this, &GetLuckybag::submit});
    add<Label>({.at = {80, 350}, .anchor = kTopLeft}, kHint, 28, kWhite, leftBox(kLayoutSize.width - 220));
}

/// The effects cover the window, wherever the page stands in it.
void GetLuckybag::onEnter() {
    effects_.setAnchor(kBottomLeft);
    effects_.setPosition(toLocal({0, 0}));
}

void GetLuckybag::submit() {
    // A code of size 9 is dropped without a message, one of size 10 is sent.
    if (code_.text().size() < kShortestCode) return;
    request(*this, api().doLuckybagGet(code_.text()), std::bind_front(&GetLuckybag::showOutcome, this));
}

void GetLuckybag::showOutcome(const Reply& reply) {
    // After a failure the typed code stays in its field, so the player can send it again.
    if (!reply.ok()) return GameToast::showGameToast("礼包领取错误");
    const int given = reply.data()["give_money"].asInt();
    const bool paysAgain = reply.data()["type"].asInt() == kPaysAgain;
    // The reply carries the new total beside the amount given, so nothing is added up here.
    model().money = reply.data()["money"].asInt();
    effects_.showMoneyLight(given);
    effects_.startCoin(4);
    result_.setText(fmt::format("礼包金额 {}{}", given,
                                paysAgain ? ", 您领取的礼包连续登陆7天和连续登陆14天会有金币奖励。" : ""));
    code_.setText("");
}

}  // namespace cardhall
