#include <fmt/format.h>

#include <ctime>

#include "core/Utils.h"
#include "engine/base/WallClock.h"

namespace cardhall::Utils {
namespace {

std::optional<int> twoDigitsAt(std::string_view text, std::size_t at) {
    const auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    if (!isDigit(at) || !isDigit(at + 1)) return std::nullopt;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

int secondsOf(int hours, int minutes) {
    return hours * 3600 + minutes * 60;
}

}  // namespace

int getCurrentTime() {
    const std::time_t now = wallClock().seconds();
    std::tm local{};
    localtime_r(&now, &local);
    return secondsOf(local.tm_hour, local.tm_min) + local.tm_sec;
}

int getCurrentTime2(std::string_view time) {
    const auto hours = twoDigitsAt(time, 0);
    const auto minutes = twoDigitsAt(time, 3);
    return hours && minutes ? secondsOf(*hours, *minutes) : 0;
}

std::string getCurrentTime3(std::string_view date) {
    const auto month = twoDigitsAt(date, 5);
    const auto day = twoDigitsAt(date, 8);
    return month && day ? fmt::format("{}月{}日", *month, *day) : "";
}

}  // namespace cardhall::Utils
