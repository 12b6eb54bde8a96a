/*
 * Holds the safe box limits, read from the server configuration by VIP level, and the checks made
 * before a request. The functions keep no state of their own, so a changed configuration takes
 * effect at the next call.
 */
#include "shop/chest/ChestRules.h"

#include <algorithm>

#include "net/HttpAgent.h"

namespace cardhall::ChestRules {
namespace {

constexpr int kLeastAmount = 500'000;
constexpr std::string_view kTrivialPasswords[] = {"90817263", "40404040", "73737373"};

int stepFor(int maximum) {
    if (maximum <= kFineMaximum) return 1;
    return maximum <= 10'000'000 ? 100'000 : 500'000;
}

int entryFor(std::string_view key, int level) {
    // The lists start at level 1, so level 3 reads entry 2.
    return level > 0 ? gameConfig()[key][level - 1].asInt() : 0;
}

}  // namespace

bool givingAllowed() {
    return gameConfig()["safebox_type"].asInt() == 1;
}

int goldLimit(int level) {
    return entryFor("safebox_moneys", level);
}

int countLimit(int level) {
    return entryFor("safebox_num", level);
}

int sliderAmount(float position, int maximum) {
    // In single precision the product may round up past the maximum, even past 32 bits.
    const auto product = static_cast<std::int64_t>(position * static_cast<float>(maximum));
    // The clamp needs its bounds in order, so a negative maximum counts as 0.
    const auto amount = static_cast<int>(std::clamp<std::int64_t>(product, 0, std::max(maximum, 0)));
    // Rounds down to the step: half of 2,350,000 is 1,175,000 and becomes 1,100,000, and even
    // position 1 gives 2,300,000 there.
    return amount - amount % stepFor(maximum);
}

std::string_view checkSaving(int level, int amount) {
    if (level == 0) return "您还不是VIP，所以不能保存宝箱！";
    if (amount < kLeastAmount) return "保存金币数目太少，至少应有50W！";
    return {};
}

std::string_view checkLocking(int locks, std::string_view password) {
    if (locks <= 0) return "没有锁用于加密，请预先购买。";
    if (password.size() != kPasswordLength) return "请输入8位数字或者字母密码。";
    if (std::ranges::count(kTrivialPasswords, password) > 0) return "密码太简单了。";
    return {};
}

std::string_view checkOpening(std::string_view seq, std::string_view password) {
    if (seq.size() < kSeqLength) return "宝箱ID应该为10位以上数字或者字母。";
    if (password.size() != kPasswordLength) return "宝箱密码应该为8位数字或者字母。";
    return {};
}

}  // namespace cardhall::ChestRules
