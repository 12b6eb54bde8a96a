#include "server/hall/Payments.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr int kLargestPayment = 100'000;
constexpr std::size_t kLongestNote = 200;

constexpr std::pair<const char*, Item> kFirstGift[] = {
    {"firstPayHuanpai", Item::SwapCard},   {"firstPayJinbi", Item::CompareBanCard},
    {"firstPayFanbei4", Item::Times4Card}, {"firstPayFanbei8", Item::Times8Card},
    {"firstPayTiren", Item::KickCard},
};

}  // namespace

Payments::Payments(Context& context) : context_(context) {
    context.db.script(R"(CREATE TABLE IF NOT EXISTS payments (
        id INTEGER PRIMARY KEY, uid INTEGER, yuan INTEGER, diamonds INTEGER, product TEXT, extra TEXT, time INTEGER))");
    context.api.action("ExchangeMoney", [this](const Call& call) { return exchangeMoney(call); });
    context.api.route("/pay", [this](const HttpRequest& request) {
        const Answer answer = pay(parseJson(request.body).value_or(Json::Value()));
        return Api::plain(object({{"ret", answer.ret}, {"desc", answer.desc}}));
    });
}

Answer Payments::pay(JsonView order) {
    const int uid = order["uid"].asId(), yuan = order["amount"].asInt();
    if (context_.sessions.use(uid, order["skey"].asText()) != Sessions::Standing::Valid) {
        return refuse(ret::kNotAuthorised, "登录已失效，请重新登录");
    }
    const std::string product = order["product"].asText(), extra = order["extra"].asText();
    const int paidBefore = context_.accounts.get(uid).payTotal;
    if (yuan <= 0 || yuan > kLargestPayment || yuan > kLargestAmount - paidBefore)
        return refuse("充值金额不正确");
    if (product.size() > kLongestNote || extra.size() > kLongestNote) return refuse("订单不正确");

    Transaction transaction(context_.db);  // a promotion is not used up by a payment that fails
    const bool first = paidBefore == 0;
    std::int64_t diamonds = diamondsFor(yuan, first);
    context_.events.publish(PaymentOffered{uid, yuan, diamonds});
    if (!context_.wallets.change(uid, Item::Diamonds, diamonds)) return refuse("钻石已达上限");
    context_.accounts.update(uid, [&](Account& account) { account.payTotal += yuan; });
    context_.db.execute("INSERT INTO payments VALUES (NULL, ?, ?, ?, ?, ?, ?)", uid, yuan, diamonds, product,
                        extra, context_.clock.now());
    if (first) mailFirstGift(uid);
    context_.events.publish(PaymentMade{uid, yuan, static_cast<int>(diamonds), first});
    transaction.commit();

    Answer answer;
    answer.desc = fmt::format("已到账{}钻石。这是模拟充值，只是游戏币，不会产生任何费用。", diamonds);
    return answer;
}

std::int64_t Payments::diamondsFor(int yuan, bool first) const {
    std::int64_t bonusPercent = 0;
    for (const JsonView tier : context_.setting("no_sms_pay").items()) {
        if (yuan >= tier[0].asInt()) bonusPercent = std::max<std::int64_t>(bonusPercent, tier[1].asInt());
    }
    const std::int64_t multiple = first ? std::max(context_.setting("firstPayRmbRatio").asInt(), 1) : 1;
    return yuan * multiple + yuan * bonusPercent / 100;
}

void Payments::mailFirstGift(int uid) {
    MailWanted mail{uid, "首充礼包", "感谢您的首次充值！礼包道具已随信送上，请查收。"};
    for (const auto& [key, item] : kFirstGift)
        mail.attachments.push_back({item, context_.setting(key).asInt()});
    context_.events.publish(mail);
}

Answer Payments::exchangeMoney(const Call& call) {
    const int uid = call.account.uid;
    const std::optional<JsonView> goods = context_.setting("goodses").withId(call.params["goods_id"].asInt());
    if (!goods) return refuse("商品不存在");
    const int price = (*goods)["rmb"].asInt();
    const std::int64_t gold = std::int64_t{(*goods)["money"].asInt()} + (*goods)["give_money"].asInt();
    if (context_.wallets.of(uid)[Item::Diamonds] < price) return refuse("钻石不足");
    if (!context_.wallets.change(uid, {{Item::Diamonds, -price}, {Item::Gold, gold}}))
        return refuse("金币已达上限");
    return context_.accounts.walletJson(uid);
}

}  // namespace standin
