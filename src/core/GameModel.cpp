/*
 * Works out levels from threshold tables and copies servers' answers into the model. Experience
 * and recharge totals share spanOf, whose 0 means "in no span"; each caller gives that its own
 * meaning. The take methods build on each other, from the wallet and the props up to all
 * belongings.
 */
#include "core/GameModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace cardhall {
namespace {

/// Level k starts at entry k - 1 and ends before entry k.
constexpr std::array levelVal{0,           100,        300,        400,         600,         1'000,
                              2'000,       4'000,      6'000,      10'000,      20'000,      50'000,
                              100'000,     200'000,    500'000,    1'000'000,   2'000'000,   5'000'000,
                              10'000'000,  20'000'000, 50'000'000, 100'000'000, 200'000'000, 500'000'000,
                              800'000'000, 900'000'000};

constexpr std::array levelStr{
    "土鳖",     "穷二代",   "挖煤工",   "穷挫矮",   "极品屌丝", "犀利哥", "临时工", "文艺青年", "悲催网管",
    "断供房奴", "苦逼白领", "黑心工头", "发廊老板", "宅男女神", "高富帅", "白富美", "超级金领", "暴发户",
    "煤老板",   "炒房客",   "表哥房姐", "赌霸",     "赌王",     "赌神",   "赌圣"};

// The last threshold has no title; it only ends level 25.
static_assert(levelVal.size() == levelStr.size() + 1);

/// The first k whose span from entry k - 1 up to entry k holds the value, or 0. The entries need not ascend.
int spanOf(std::span<const int> thresholds, int value) {
    // In levelVal, 350 lies between entry 2 (300) and entry 3 (400), which gives 3.
    for (std::size_t k = 1; k < thresholds.size(); ++k) {
        if (thresholds[k - 1] <= value && value < thresholds[k]) return static_cast<int>(k);
    }
    return 0;
}

template <class Counts>
Counts readNumbered(const JsonView& data, std::string_view stem) {
    // Starts at zero and reads keys numbered from 1, so "motoring1" goes to index 0.
    Counts counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = data[fmt::format("{}{}", stem, i + 1)].asInt();
    return counts;
}

}  // namespace

CarCounts readCarCounts(const JsonView& data) {
    return readNumbered<CarCounts>(data, "motoring");
}

GiftCounts readGiftCounts(const JsonView& data) {
    return readNumbered<GiftCounts>(data, "gift");
}

int GameModel::getLevel(int experience) {
    return std::max(spanOf(levelVal, experience), 1);
}

std::string GameModel::getLevelString(int level) {
    return level >= 1 && level <= std::ssize(levelStr) ? levelStr[level - 1] : "";
}

// Subtracts the start of the level from the own exp, not from the argument. With both at 350 the
// result is 50, and getLevelMax gives 100: halfway through level 3.
int GameModel::getLevelCur(int experience) const {
    return static_cast<int>(std::int64_t{exp} - levelVal[getLevel(experience) - 1]);
}

int GameModel::getLevelMax(int experience) {
    const int level = getLevel(experience);
    // getLevel returns at most 25, the index of the last threshold, so both reads stay inside the
    // table.
    return levelVal[level] - levelVal[level - 1];
}

int GameModel::getVipLevel(int payTotal) const {
    // spanOf returns 0 below the first entry as well as past the last. Without this line a total
    // of 10 would end up as the highest VIP level.
    if (payTotal < vip_config.front()) return 0;
    const int level = spanOf(vip_config, payTotal);
    return level > 0 ? level : static_cast<int>(vip_config.size());
}

void GameModel::beginAccount() {
    walletClock.beginAccount();
    // Marks the count as unknown; 0 would claim that there are no unread messages.
    msg_number.setOnDevice(-1);
}

// Replaces all three values, so the data should carry each of them: a missing one is taken as 0.
void GameModel::takeWallet(const JsonView& data) {
    money = data["money"].asInt();
    rmb = data["rmb"].asInt();
    coin = data["coin"].asInt();
}

void GameModel::takeProps(const JsonView& data, KickCards kickCards) {
    huanpai = data["huanpai"].asInt();
    jinbi = data["jinbi"].asInt();
    fanbei4 = data["fanbei4"].asInt();
    fanbei8 = data["fanbei8"].asInt();
    // Where the answer leaves the kick cards out, reading them would turn the player's count into
    // 0.
    if (kickCards == KickCards::Counted) tiren = data["tiren"].asInt();
}

void GameModel::takeBelongings(const JsonView& data) {
    takeWallet(data);
    takeProps(data);
    jiamisuo = data["jiamisuo"].asInt();
    yaoshi = data["yaoshi"].asInt();
    pay_total = data["pay_total"].asInt();
    cur_motoring = data["cur_motoring"].asInt();
    motoring = readCarCounts(data);
    gift = readGiftCounts(data);
}

}  // namespace cardhall
