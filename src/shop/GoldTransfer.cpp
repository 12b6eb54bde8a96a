/*
 * Turns a typed player id and a typed amount into a gold transfer. lookUp checks the id and
 * fetches the receiver, addReceiver draws them, and offer checks the amount, asks for confirmation
 * and then sends. The giver's own gold and VIP level are tested only after confirmation, and the
 * server's reply supplies the new balance.
 */
#include "shop/GoldTransfer.h"

#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/shapes/TypedInput.h"
#include "ui/widgets/Avatar.h"

namespace cardhall {

TransferReceiver TransferReceiver::from(JsonView playerinfo) {
    return {playerinfo["uid"].asInt(), playerinfo["sex"].asInt(), playerinfo["name"].asString(),
            playerinfo["money"].asInt()};
}

namespace GoldTransfer {
namespace {

constexpr int kLeastUnits = 10, kLeastGold = 100'000, kLeastVipLevel = 3;

enum Tag { kAvatar = 204, kId, kName, kSex, kGold };

void send(Node& page, int uid, int units, const Callback<>& sent) {
    request(page, api().doTransfer(uid, units), [sent](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("支援错误");
        model().money = reply.data()["money"].asInt();
        sent();
        GameToast::showGameToast("支援成功");
    });
}

}  // namespace

std::string_view checkReceiverId(std::string_view typed) {
    if (typed.empty()) return "玩家ID为空";
    // A number outside 32 bits becomes 0 here and is refused below along with zero and negative
    // ones.
    const int uid = toInt32(typedNumber(typed)).value_or(0);
    if (uid <= 0) return "玩家ID为不合法";
    if (model().isMyself(uid)) return "不能支援自己";
    return {};
}

std::string_view checkAmount(std::string_view typed) {
    if (typed.empty()) return "您还没有输入支援金额";
    const std::int64_t units = typedNumber(typed);
    // The product has to fit 32 bits: 214748 units make 2,147,480,000 gold and pass, 214749 do
    // not.
    if (units <= 0 || !toInt32(units * kUnit)) return "格式错误";
    if (units < kLeastUnits) return "支援金额必须大于10万";
    return {};
}

// The result may be a view of vipTooLow itself, so that text must outlive it.
std::string_view checkGiver(std::string_view vipTooLow) {
    if (model().money < kLeastGold) return "你所携带的金币不足10万";
    if (model().getVipLevel(model().pay_total) < kLeastVipLevel) return vipTooLow;
    return {};
}

void lookUp(Node& page, std::string_view typedId, Callback<TransferReceiver> found) {
    if (const auto refusal = checkReceiverId(typedId); !refusal.empty())
        return GameToast::showGameToast(refusal);
    // The cast loses nothing, as checkReceiverId has just refused whatever does not fit an int.
    request(page, api().doPlayerInfo(static_cast<int>(typedNumber(typedId))), [found](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("玩家信息获取错误");
        found(TransferReceiver::from(reply.data()["playerinfo"]));
    });
}

void addReceiver(Node& page, Point avatar, const TransferReceiver& receiver) {
    page.add<Avatar>({.at = avatar, .tag = kAvatar}, receiver.uid, receiver.sex, "avatar-mask-82.png",
                     "avatar-box-82.png", Size(82, 82));
    const auto addLine = [&](Tag tag, Point offset, std::string text) {
        page.add<Label>({.at = avatar + offset, .anchor = kLeft, .tag = tag}, std::move(text), 28);
    };
    addLine(kId, {68, 30}, fmt::format("玩家ID：{}", receiver.uid));
    addLine(kName, {68, -20}, fmt::format("昵称：{}", receiver.name));
    // Any sex but 1 is shown as female.
    addLine(kSex, {378, 30}, fmt::format("性别：{}", receiver.sex == 1 ? "男" : "女"));
    addLine(kGold, {378, -20}, fmt::format("金币：{}", receiver.money));
}

void offer(Node& page, const TransferReceiver& receiver, std::string_view typedAmount, std::string vipTooLow,
           Callback<> sent) {
    if (const auto refusal = checkAmount(typedAmount); !refusal.empty())
        return GameToast::showGameToast(refusal);
    // offer takes any receiver, so it cannot rely on lookUp having refused the player's own id.
    if (model().isMyself(receiver.uid)) return GameToast::showGameToast("不能给自己支援");

    // checkAmount has bounded the units, so neither this cast nor the int product in the question
    // overflows.
    const auto units = static_cast<int>(typedNumber(typedAmount));
    // Holds the uid and the wording by value, because the caller's receiver may be gone by the
    // time the player answers.
    const auto alertCallback = [&page, uid = receiver.uid, units, vipTooLow, sent](int confirmed) {
        if (!confirmed) return GameToast::showInGame("放弃了支援");
        if (const auto refusal = checkGiver(vipTooLow); !refusal.empty())
            return GameToast::showGameToast(refusal);
        send(page, uid, units, sent);
    };
    AlertDialog::startAlertDialog(AlertDialog::Mode::Plain, {&page, alertCallback})
        .setTitleContent("确认支援",
                         fmt::format("您正在支援{}金币给ID为{}玩家(昵称：{})，确定支援吗？",
                                     Utils::formatNum(units * kUnit), receiver.uid, receiver.name));
}

}  // namespace GoldTransfer
}  // namespace cardhall
