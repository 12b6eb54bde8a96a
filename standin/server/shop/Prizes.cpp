/*
 * Pays vouchers for won hands and exchanges them for prizes from the settings. exchange() takes
 * the vouchers and writes a row to `prizes`, which list() later reads back as the player's log.
 * The progress shown there is worked out from the row's age each time, so nothing has to update
 * it.
 */
#include "server/shop/Prizes.h"

namespace standin {
namespace {

constexpr int kBadMobile = 302;
constexpr std::size_t kMobileDigits = 11;
constexpr int kListedPrizes = 100;

enum Progress { kWaiting, kInHand, kDispatched };

// An age of 59 seconds is still waiting, 60 to 299 seconds are in hand, and from 300 on it is
// dispatched. The client gets these as 0, 1 and 2.
Progress progressAfter(std::chrono::seconds age) {
    if (age < 1min) return kWaiting;
    return age < 5min ? kInHand : kDispatched;
}

bool isMobileNumber(std::string_view text) {
    return text.size() == kMobileDigits && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

Prizes::Prizes(Context& context) : context_(context) {
    context.db.script(R"(CREATE TABLE IF NOT EXISTS prizes (
        id INTEGER PRIMARY KEY, uid INTEGER, name TEXT, vouchers INTEGER, time INTEGER))");
    context.api.action("ExchangeAward", [this](const Call& call) { return exchange(call); });
    context.api.action("AwardLog", [this](const Call& call) { return list(call.account.uid); });
    context.events.on<HandPlayed>([this](const HandPlayed& hand) {
        // Higher levels earn more: a win at level 0 brings one voucher, at level 3 four.
        if (hand.won) context_.wallets.award(hand.uid, Item::Vouchers, hand.level + 1);
    });
}

Answer Prizes::exchange(const Call& call) {
    const int uid = call.account.uid;
    const std::optional<JsonView> prize = context_.setting("awardes").withId(call.params["award_id"].asInt());
    if (!prize) return refuse("奖品不存在");
    if (!isMobileNumber(call.params["mobile"].asText())) return refuse(kBadMobile, "手机号码格式错误");
    const int price = (*prize)["coin"].asInt();
    // Charging is the last check, so no refusal costs any vouchers.
    if (!context_.wallets.change(uid, Item::Vouchers, -price)) return refuse("兑换券不足");

    // Name and price are copied into the row, which keeps the log unchanged when the settings
    // change.
    context_.db.execute("INSERT INTO prizes VALUES (NULL, ?, ?, ?, ?)", uid, (*prize)["name"].asText(), price,
                        context_.clock.now());
    context_.events.publish(DeedDone{uid, Deed::TriedPrizeExchange});
    return context_.accounts.walletJson(uid);
}

Answer Prizes::list(int uid) const {
    Json::Value records(Json::arrayValue);
    for (const Row& row :
         context_.db.query("SELECT name, vouchers, time FROM prizes WHERE uid = ? ORDER BY id DESC LIMIT ?",
                           uid, kListedPrizes)) {
        const std::chrono::seconds age(context_.clock.now() - row[2].asInt64());
        records.append(object({{"name", row[0].asText()},
                               {"coin", row[1].asInt()},
                               {"create_time", row[2].asInt()},
                               {"status", progressAfter(age)}}));
    }
    return object({{"awardlogs", records}});
}

}  // namespace standin
