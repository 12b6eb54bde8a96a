/*
 * Builds a pop-up with one number input, a submit button and a cross, and turns a press into one
 * of two reports. Submitting checks the length, sends the award id with the number and reports 1;
 * the cross sends nothing and reports 0.
 */
#include "shop/prizes/ShopRewardDialog.h"

#include "shop/ShopParts.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

enum Tag { kMobile = 17, kSubmit = 21, kClose = 22 };

constexpr std::size_t kMobileLength = 11;

constexpr const char* kInstructions =
    "请输入您11位手机号码：\n"
    "1、电话话费兑换直接充值到该手机号码；\n"
    "2、其他奖品游戏客服人员通过该号码联系您发放;\n"
    "3、奖品一般三个工作日内发放;\n"
    "4、奖品发放状态青岛兑换记录查询；\n"
    "5、有任何问题拨打电话客服或者QQ客服咨询。";

}  // namespace

ShopRewardDialog::ShopRewardDialog(int awardId)
    : Popup(kStyle, commonPicture("bg3.png")),
      awardId_(awardId),
      mobile_(addInput(panel(), {40, 70}, kMobile, 540, kMobileLength, "请输入您的11位手机号码",
                       "common-input-bg1.png")) {
    const auto [w, h] = panel().size();
    addTitle("announcement-title.png");
    panel().add<Label>({.at = {40, h - 100}, .anchor = kTopLeft}, kInstructions, 28, kWhite, leftBox(w - 80));
    addButton(panel(), {.at = {w - 120, 70}, .tag = kSubmit}, "common-submit",
              {this, &ShopRewardDialog::submit});
    addCloseButton(kClose, {}, {this, [this] { closeAndReport(0); }});
}

void ShopRewardDialog::submit() {
    // Ten characters or an empty input end here with a toast, and the dialog stays open with its
    // text for another try.
    if (mobile_.text().size() != kMobileLength) return GameToast::showGameToast("号码必须等于11个数字");
    api().doExchangeAward(awardId_, mobile_.text());
    closeAndReport(1);
}

}  // namespace cardhall
