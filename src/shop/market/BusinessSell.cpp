/*
 * Runs the dialog that puts gold on sale. The amount lives in gold_ and is set through
 * setSellNumber, first with the model's first amount and later with the one chosen in the
 * drop-down. Each change of amount also writes its minimum price into the price box and the fee
 * line. sell reads the price back from the box and leaves it to the server to accept or refuse it.
 */
#include "shop/market/BusinessSell.h"

#include "core/Host.h"
#include "shop/market/BourseList.h"
#include "shop/market/BusinessSellNumber.h"
#include "ui/Ui.h"
#include "ui/shapes/TypedInput.h"

namespace cardhall {
namespace {

enum Tag { kChoose = 11, kQuantity = 12, kSell = 13, kFee = 14, kPrice = 17, kClose = 22 };

constexpr const char* kField = "business-sell-show-number.png";
constexpr const char* kSaleFailed = "出售错误";
/// From the window's centre, so that the box stays on the panel in a window of any shape.
constexpr Point kPriceOffset{-178, -15};

EditStyle priceStyle() {
    return {.placeholder = "最多10位数字",
            .maxCharacters = 10,
            .color = {68, 45, 33},
            .placeholderColor = {102, 101, 101}};
}

// Gives the text for a refused sale by the reply's code; a code without a case gets the general
// message. The text for 303 names the balance that must remain, read from the model at that
// moment.
std::string refusalText(int ret) {
    switch (ret) {
    case 301: return "出售金币为空或所填钻石为空或钻石为0";
    case 302: return "出售商品个数超过限定个数";
    case 303: return "金币不足，金币出售后不能低于" + Utils::toNum0(model().bourse_base_money);
    case 304: return "出售金币价格过低";
    case 305: return "您VIP等级不够";
    case 306: return "您正在游戏中，不能出售";
    default: return kSaleFailed;
    }
}

}  // namespace

BusinessSell::BusinessSell()
    : Popup(kStyle, commonPicture("bg3.png")),
      price_(add<EditBox>({.at = center() + kPriceOffset, .anchor = kLeft, .tag = kPrice}, kField,
                          Size(528, 60), priceStyle())) {
    // Most heights here are taken down from the panel's top edge; the sell button is placed 80 up
    // from the bottom.
    const auto [w, h] = panel().size();
    panel().add<Sprite>({.at = {w / 2, h - 40}}, "business-sell-title.png");
    addQuantityRow();
    panel().add<Label>({.at = {71, h - 270}, .anchor = kTopLeft}, "输入售价:", 32);
    panel().add<Label>({.at = {w / 2, h - 382}, .tag = kFee}, "", 32, kYellow);
    addButton(panel(), {.at = {w / 2, 80}, .tag = kSell}, "business-sell-sell", {this, &BusinessSell::sell});
    addCloseButton(kClose, {-5, -5});
    // Has to come last: it looks up the quantity and fee labels by tag, so both must have been
    // added already.
    setSellNumber(model().bourse_money[0]);
}

void BusinessSell::addQuantityRow() {
    const float top = panel().height() - 173;
    panel().add<Label>({.at = {71, top}, .anchor = kTopLeft}, "出售数量:", 32);
    const auto choose = [this] {
        BusinessSellNumber::startBusinessSellNumber({this, &BusinessSell::setSellNumber});
    };
    auto& field = addButton(panel(), {.at = {307, top}, .anchor = kTopLeft, .tag = kChoose},
                            {kField, "business-sell-show-numbe2.png"}, {this, choose}, {401, 53});
    // Worked out from the picture's own width, half of it to the right of the field's centre.
    const Point rightEnd = field.center() + Point(pictures().find(kField).size.width / 2, 0);
    field.add<Sprite>({.at = rightEnd, .anchor = kRight, .z = 2}, "business-white02.png");
    panel().add<Label>({.at = {250, top - 10}, .anchor = kTopLeft, .tag = kQuantity}, "", 24, kBlack);
}

void BusinessSell::setSellNumber(int gold) {
    gold_ = gold;
    panel().child<Label>(kQuantity)->setText(Utils::toNum0(gold));
    // Replaces a price that was already typed, as the minimum depends on the amount.
    setSellPrice(minimumPrice(gold));
}

void BusinessSell::setSellPrice(int minimum) {
    // The two leading spaces become part of the box's text, which sell hands whole to typedNumber.
    price_.setText(fmt::format("  {}", minimum));
    panel().child<Label>(kFee)->setText(
        fmt::format("成功出售系统将收取{}%的金币(售价最低{}钻石)", model().bourse_charge_ratio, minimum));
}

void BusinessSell::sell() {
    // Ten digits can exceed an int: 9999999999 is above the limit of 2147483647. Without a value a
    // toast is shown and no request is sent.
    const std::optional<int> price = toInt32(typedNumber(price_.text()));
    if (!price) return host().showToast(kSaleFailed, Host::kShortToast);
    request(*this, api().doBourseSell(gold_, *price), [this](const Reply& reply) {
        if (!reply.ok()) return host().showToast(refusalText(reply.ret()), Host::kShortToast);
        const JsonView lot = reply.data()["bourseinfo"];
        host().showToast(fmt::format("出售{}金币成功，售价{}钻石", lot["money"].asInt(), lot["rmb"].asInt()),
                         Host::kLongToast);
        // Reached on success only, so a refused sale leaves the dialog open with its input. The
        // report goes to the selector given to startBusinessSell.
        closeAndReport(1);
    });
}

}  // namespace cardhall
