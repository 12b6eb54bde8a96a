/*
 * Turns typed text into bounded numbers and holds back chat messages that follow each other too
 * quickly.
 */
#include "ui/shapes/TypedInput.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/GameModel.h"
#include "ui/effects/GameToast.h"

namespace cardhall {

std::int64_t typedNumber(std::string_view text) {
    // 10^14 times 10,000 is 10^18, which still fits 64 bits. Digits beyond that make strtoll
    // saturate first, and the clamp then brings the result down to this limit.
    constexpr long long kLimit = 100'000'000'000'000;
    return std::clamp(std::strtoll(std::string(text).c_str(), nullptr, 10), -kLimit, kLimit);
}

std::optional<int> toInt32(std::int64_t number) {
    return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

bool takeChatTurn() {
    const std::time_t now = wallClock().seconds();
    // A gap of 4 seconds is still refused and 5 passes. A refusal leaves lastChatTime alone, so
    // trying again does not lengthen the wait.
    if (now - model().lastChatTime <= 4) {
        GameToast::showGameToast("先坐下喝杯茶休息会吧，您说话太快了");
        return false;
    }
    model().lastChatTime = now;
    return true;
}

}  // namespace cardhall
