/*
 * Fills the database with a fixed population of bots and lends them out to games. The accounts are
 * created once, from a generator with its own seed, while hiring draws on the shared one. Which
 * bots are busy is kept only in memory, so after a restart all are free, and a game whose step is
 * undone must call putBack() to bring the set back in line.
 */
#include "server/accounts/Bots.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace standin {
namespace {

// The population depends on this and on the order of the draws in createBot(); changing either
// gives new databases other bots and leaves existing ones alone.
constexpr std::uint64_t kPopulationSeed = 1888;
constexpr int kPoorest = 8'000, kRichest = 80'000'000;

constexpr std::array kNicknames{
    "清风徐来", "一叶知秋", "江南烟雨", "北方的狼", "稳如泰山", "好运连连", "闷牌高手", "小赌怡情",
    "半盏清茶", "且听风吟", "云淡风轻", "笑看风云", "海阔天空", "夜空的星", "天道酬勤", "知足常乐",
    "大漠孤烟", "快乐老家", "随遇而安", "红运当头", "柠檬不酸", "奶茶三分", "南山南",   "小桥流水",
    "梦里花落", "晴天娃娃", "浅笑安然", "薄荷微凉", "樱桃丸子", "月下独酌", "锦鲤本鲤", "一路向北",
    "醉卧沙场", "老街旧人", "不负韶华", "山间明月", "风吹麦浪", "四季平安", "常胜将军", "佛系玩家"};
constexpr std::array kSurnames{"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "周", "吴",
                               "徐", "孙", "马", "朱", "胡", "郭", "何", "林", "高", "罗",
                               "郑", "梁", "谢", "宋", "唐", "韩", "冯", "沈", "苏"};
constexpr std::array kMenNames{"志强", "浩然", "建国", "子轩", "大勇", "俊杰",
                               "天宇", "老板", "师傅", "掌柜", "大哥"};
constexpr std::array kWomenNames{"雨桐", "晓燕", "诗涵", "佳怡", "婷婷", "美玲",
                                 "思琪", "小妹", "姐姐", "若曦", "欣然"};
constexpr std::array kZones{"北京", "上海", "广州", "深圳", "成都", "重庆",
                            "杭州", "武汉", "西安", "长沙", "南京", "青岛"};
constexpr std::array kSignatures{"牌品即人品",     "输赢都是浮云",    "今天手气不错", "交个朋友，一起玩",
                                 "闷到底，不看牌", "低调，低调",      "开心最重要",   "下一把就是豹子",
                                 "见好就收",       "晚上八点准时上线"};

/// Every fifth bot has a nickname. The other names cannot repeat, since the list lengths share no factor.
std::string nameOf(int index, int sex) {
    // 200 bots and 40 nicknames give 5, so index 195 takes the last one. The list must not outgrow
    // kCount, or this becomes 0.
    constexpr int kNicknameEvery = Bots::kCount / kNicknames.size();
    if (index % kNicknameEvery == 0) return kNicknames[index / kNicknameEvery];
    const auto& given = sex == kMale ? kMenNames : kWomenNames;
    // 29 surnames and 11 given names repeat as a pair only after 319 bots, more than there are.
    // Index 7 as a man takes entry 7 of both lists.
    return std::string(kSurnames[index % kSurnames.size()]) + given[index % given.size()];
}

/// From `low` at standing 0 to `high` at standing 1, by orders of magnitude, give or take a third.
int scaled(Random& random, double standing, double low, double high) {
    // From 30 to 20,000 at standing 0.5 the middle is 774; a fraction of 0 gives 516.
    return static_cast<int>(low * std::pow(high / low, standing) * (2 + 2 * random.fraction()) / 3);
}

void createBot(Accounts& accounts, Random& random, int index) {
    // One standing drives hands, payments, car, gifts and wallet, so a bot is rich or poor in all
    // of them. A draw of 0.5 becomes about 0.41.
    const double standing = std::pow(random.fraction(), 1.3);  // more are poor than rich
    Account bot{.uid = Bots::kFirstUid + index, .status = Account::kCompleted};
    bot.sex = random.chance(0.55) ? kMale : kFemale;
    bot.name = nameOf(index, bot.sex);
    bot.signature = random.pick(kSignatures);
    bot.zone = random.pick(kZones);
    bot.handsPlayed = scaled(random, standing, 30, 20'000);
    bot.handsWon = bot.handsPlayed * random.between(22, 45) / 100;
    bot.exp = bot.handsPlayed * random.between(8, 14);
    if (random.chance(0.25 + standing)) bot.payTotal = scaled(random, standing, 6, 20'000);
    if (bot.payTotal > 0 && random.chance(0.7)) {
        // Standing 0.5 gives car 5, counted in cars[4]. The standing must stay below 1, or at()
        // throws for a tenth car.
        bot.currentCar = 1 + static_cast<int>(standing * kCarCount);
        bot.cars.at(bot.currentCar - 1) = 1;
    }
    // Each gift has a draw of its own, halved once per place: a draw of 100 for the third gift
    // leaves 25.
    for (int i = 0; i < kGiftCount; ++i) bot.gifts[i] = scaled(random, standing, 3, 300) >> i;

    Wallet wallet;
    // Fills every item first; the three set below then replace their small counts.
    for (int& count : wallet.counts) count = random.between(0, 8);
    wallet[Item::Gold] = scaled(random, standing, kPoorest, kRichest);
    wallet[Item::Diamonds] = scaled(random, standing, 5, 3'000);
    wallet[Item::Vouchers] = scaled(random, standing, 5, 2'000);
    accounts.create(bot, wallet);
}

}  // namespace

Bots::Bots(Accounts& accounts, Wallets& wallets, Random& random) : wallets_(wallets), random_(random) {
    // The first uid stands for the whole population, which is made in one go.
    if (accounts.find(kFirstUid)) return;
    Random population(kPopulationSeed);
    for (int index = 0; index < kCount; ++index) createBot(accounts, population, index);
}

// Held {10001, 10002} and before {10002, 10003} release 10001, take back 10003 and leave 10002
// busy.
void Bots::putBack(const std::vector<int>& held, const std::vector<int>& before) {
    for (const int uid : held) {
        if (isBot(uid) && std::ranges::count(before, uid) == 0) release(uid);
    }
    for (const int uid : before) {
        if (isBot(uid) && std::ranges::count(held, uid) == 0) retake(uid);
    }
}

std::optional<int> Bots::hire(int leastGold, int mostGold) {
    std::vector<int> free;
    for (int uid = kFirstUid; uid < kFirstUid + kCount; ++uid) {
        if (!isBusy(uid)) free.push_back(uid);
    }
    if (free.empty()) return std::nullopt;
    // Shuffled so that the first fitting bot is a random one, not the lowest uid.
    random_.shuffle(free);

    const auto fitting = std::find_if(free.begin(), free.end(), [&](int uid) {
        const int gold = wallets_.gold(uid);
        return gold >= leastGold && gold <= mostGold;
    });
    const int uid = fitting != free.end() ? *fitting : free.front();
    if (fitting == free.end()) {
        // Counted in 64 bits, since twice leastGold may overflow an int. A least of 50,000 and a
        // most of 60,000 draw from that range; with a most of 1,000,000 the draw ends at 100,000.
        // The amount replaces what the bot had.
        const auto ample = static_cast<int>(std::min<std::int64_t>(mostGold, std::int64_t{2} * leastGold));
        wallets_.set(uid, Item::Gold, random_.between(leastGold, ample));
    }
    busy_.insert(uid);
    return uid;
}

}  // namespace standin
