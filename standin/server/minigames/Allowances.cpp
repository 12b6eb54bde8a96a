#include "server/minigames/Allowances.h"

namespace standin {
namespace {

constexpr int kNothingToCollect = 302;

// The pet's panel tells the player these rules.
constexpr int kRoundsPerDay = 12;
constexpr int kMinutesPastTheHour = 10;
constexpr int kGoldPerLevel = 500;
constexpr int kCollectionsPerLevel = 5;
constexpr int kTopLevel = 9;

}  // namespace

LoginBonus::LoginBonus(Context& context) : context_(context) {
    context.db.script("CREATE TABLE IF NOT EXISTS login_bonuses (uid INTEGER PRIMARY KEY, day INTEGER)");
    context.api.action("LoginReward", [this](const Call& call) { return collect(call.account); });
    context.api.extend(Api::kAnyLogin, [this](const Call& call, Json::Value& data) {
        data["is_get"] = isTaken(call.account.uid) ? 1 : 0;
    });
}

bool LoginBonus::isTaken(int uid) const {
    return context_.db.number("SELECT day FROM login_bonuses WHERE uid = ?", uid) == context_.clock.today();
}

Answer LoginBonus::collect(const Account& account) {
    if (isTaken(account.uid)) return refuse("今天的奖励已经领过了");
    const JsonView ladder = context_.setting("login_reward_money");
    std::int64_t gold = ladder[std::min(account.loginDays, ladder.size()) - 1].asInt();
    if (const int vip = context_.accounts.vipLevel(account))
        gold += context_.setting("vip_give_money")[vip - 1].asInt();
    context_.wallets.award(account.uid, Item::Gold, gold);
    context_.db.execute("REPLACE INTO login_bonuses VALUES (?, ?)", account.uid, context_.clock.today());
    return context_.accounts.walletJson(account.uid);
}

Relief::Relief(Context& context) : context_(context) {
    context.db.script("CREATE TABLE IF NOT EXISTS reliefs (uid INTEGER, day INTEGER)");
    context.api.action("BrokeNum", [this](const Call& call) {
        return object({{"num", claimsLeft(call.account.uid)}});
    });
    context.api.action("BrokeGet", [this](const Call& call) { return claim(call.account.uid); });
}

int Relief::claimsLeft(int uid) const {
    const auto made = static_cast<int>(context_.db.number(
        "SELECT COUNT(*) FROM reliefs WHERE uid = ? AND day = ?", uid, context_.clock.today()));
    return std::max(context_.setting("broke_num_max").asInt() - made, 0);
}

Answer Relief::claim(int uid) {
    if (context_.wallets.gold(uid) > context_.setting("broke_money").asInt()) return refuse("您还没有破产");
    if (claimsLeft(uid) == 0) return refuse("今天的救济金已经领完了");
    const int given = context_.wallets.award(uid, Item::Gold, context_.setting("broke_give_money").asInt());
    context_.db.execute("INSERT INTO reliefs VALUES (?, ?)", uid, context_.clock.today());
    return object({{"money", context_.wallets.gold(uid)}, {"broke_give_money", given}});
}

Pets::Pets(Context& context) : context_(context) {
    context.db.script(
        "CREATE TABLE IF NOT EXISTS pets (uid INTEGER PRIMARY KEY, round INTEGER, collections INTEGER)");
    context.api.action("PetInfo", [this](const Call& call) {
        const Pet pet = petOf(call.account.uid);
        return object({{"level", pet.level}, {"money", pet.gold}});
    });
    context.api.action("PetGet", [this](const Call& call) { return collect(call.account.uid); });
}

/// Counts up at every production.
int Pets::currentRound() const {
    const std::tm time = context_.clock.localTime();
    const bool stillToCome = time.tm_hour % 2 == 0 && time.tm_min < kMinutesPastTheHour;
    return context_.clock.today() * kRoundsPerDay + time.tm_hour / 2 - (stillToCome ? 1 : 0);
}

Pets::Pet Pets::petOf(int uid) {
    // A new pet greets its owner with one round's gold.
    context_.db.execute("INSERT OR IGNORE INTO pets VALUES (?, ?, 0)", uid, currentRound() - 1);
    const Row row = context_.db.first("SELECT round, collections FROM pets WHERE uid = ?", uid).value();
    const int rounds = std::clamp(currentRound() - row[0].asInt(), 0, kRoundsPerDay);
    const int level = std::min(1 + row[1].asInt() / kCollectionsPerLevel, kTopLevel);
    return {level, rounds * level * kGoldPerLevel};
}

Answer Pets::collect(int uid) {
    const Pet pet = petOf(uid);
    if (pet.gold == 0) return refuse(kNothingToCollect, "还没有金币可以领取");
    const int given = context_.wallets.award(uid, Item::Gold, pet.gold);
    context_.db.execute("UPDATE pets SET round = ?, collections = collections + 1 WHERE uid = ?",
                        currentRound(), uid);
    return object({{"money", context_.wallets.gold(uid)}, {"getmoney", given}});
}

}  // namespace standin
