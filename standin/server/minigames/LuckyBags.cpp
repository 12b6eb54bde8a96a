#include "server/minigames/LuckyBags.h"

namespace standin {
namespace {

enum Status { kPaidOnce = 2, kPaidTwice = 3, kPaidInFull = 5 };

struct Instalment {
    int days;
    std::string column;
    Status before, after;
};

const Instalment kInstalments[] = {{7, "gold7", kPaidOnce, kPaidTwice},
                                   {14, "gold14", kPaidTwice, kPaidInFull}};

}  // namespace

LuckyBags::LuckyBags(Context& context) : context_(context) {
    context.db.script(R"(CREATE TABLE IF NOT EXISTS lucky_bags (
        uid INTEGER, code TEXT, gold INTEGER, gold7 INTEGER, gold14 INTEGER, status INTEGER, day INTEGER,
        time INTEGER, UNIQUE (uid, code)))");
    context.api.action("LuckyBagGet", [this](const Call& call) {
        return redeem(call.account.uid, call.params["bseq"].asText());
    });
    context.api.action("LuckyBagGetList", [this](const Call& call) { return list(call.account.uid); });
    context.api.extend(Api::kAnyLogin, [this](const Call& call, Json::Value& data) {
        payInstalments(call.account);
        context_.accounts.writeWallet(call.account.uid, data);
    });
}

Answer LuckyBags::redeem(int uid, const std::string& code) {
    const JsonView bag = context_.setting("stand_in")["lucky_bags"][code];
    if (!bag.has("num")) return refuse("礼包号不存在");
    const bool paysAgain = bag.has("num7");
    const int added = context_.db.execute("INSERT OR IGNORE INTO lucky_bags VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                          uid, code, bag["num"].asInt(), bag["num7"].asInt(),
                                          bag["num14"].asInt(), int{paysAgain ? kPaidOnce : kPaidInFull},
                                          context_.clock.today(), context_.clock.now());
    if (added == 0) return refuse("这个礼包已经领过了");
    const int given = context_.wallets.award(uid, Item::Gold, bag["num"].asInt());
    return object(
        {{"money", context_.wallets.gold(uid)}, {"give_money", given}, {"type", paysAgain ? 1 : 0}});
}

Answer LuckyBags::list(int uid) const {
    Json::Value bags(Json::arrayValue);
    for (const Row& row : context_.db.query("SELECT code, gold, gold7, gold14, status, time FROM lucky_bags "
                                            "WHERE uid = ? ORDER BY rowid DESC",
                                            uid)) {
        bags.append(object({{"seq", row[0].asText()},
                            {"num", row[1].asInt()},
                            {"num7", row[2].asInt()},
                            {"num14", row[3].asInt()},
                            {"status", row[4].asInt()},
                            {"get_time", row[5].asInt()}}));
    }
    return bags;
}

void LuckyBags::payInstalments(const Account& account) {
    for (const Instalment& due : kInstalments) {
        if (account.loginDays < due.days) return;
        for (const Row& paid : context_.db.query(
                 "UPDATE lucky_bags SET status = ? WHERE uid = ? AND status = ? AND day <= ? RETURNING " +
                     due.column,
                 int{due.after}, account.uid, int{due.before}, context_.clock.today() - due.days + 1)) {
            context_.wallets.award(account.uid, Item::Gold, paid[0].asInt());
        }
    }
}

}  // namespace standin
