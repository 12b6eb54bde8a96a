#include <fmt/format.h>

#include <algorithm>

#include "core/Utils.h"
#include "engine/base/Random.h"

namespace cardhall::Utils {
namespace {

constexpr int kWan = 10'000;
constexpr int kYi = 100'000'000;

/// The quotient is taken in single precision, which decides how some amounts round.
std::string inUnits(int amount, int unit, int decimals) {
    const float quotient = static_cast<float>(amount) / static_cast<float>(unit);
    return fmt::format("{:.{}f}{}", double{quotient}, decimals, unit == kWan ? "万" : "亿");
}

std::string shortAmount(int amount, int wanDecimals, int yiDecimals) {
    if (amount < kWan) return std::to_string(std::max(amount, 0));
    return amount < kYi ? inUnits(amount, kWan, wanDecimals) : inUnits(amount, kYi, yiDecimals);
}

bool isBelowWan(int amount) {
    return amount > -kWan && amount < kWan;
}

}  // namespace

std::string formatNum(int amount) {
    return shortAmount(amount, 1, 1);
}

std::string formatNum1(int amount) {
    return shortAmount(amount, 0, 1);
}

std::string formatNum2(int amount) {
    return shortAmount(amount, 2, 2);
}

std::string toNum0(int amount) {
    return shortAmount(amount, 0, 0);
}

std::string createFormatStringInt(int amount) {
    return isBelowWan(amount) ? std::to_string(amount) : fmt::format("{}万", amount / kWan);
}

std::string createFormatStringFloat(int amount) {
    return isBelowWan(amount) ? std::to_string(amount) : inUnits(amount, kWan, 1);
}

std::string formatNumWithCommas(std::int64_t amount) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3)
        text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

int random(int low, int high) {
    return randomInt(low, high);
}

int toTen(int card) {
    return std::min(card & 0x0f, 10);
}

}  // namespace cardhall::Utils
