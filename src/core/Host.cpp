#include "core/Host.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

namespace cardhall {
namespace {

/// Copies made within one second get a number; past this many something else is wrong.
constexpr int kMostCopiesASecond = 100;

}  // namespace

std::optional<std::string> Host::keepDamaged(std::string_view name, std::string_view text) {
    if (text.empty()) return std::string();
    const std::time_t now = wallClock().seconds();
    std::tm local{};
    localtime_r(&now, &local);
    const std::string stem = fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", name, local);
    for (int copy = 1; copy <= kMostCopiesASecond; ++copy) {
        const std::string aside = copy == 1 ? stem : fmt::format("{}-{}", stem, copy);
        if (!readStringFromFile(aside).isMissing()) continue;
        putStringToFile(aside, text);
        const FileRead stored = readStringFromFile(aside);
        if (stored.isRead() && stored.content == text) {
            putStringToFile(name, "");
            logWarning("Host: the damaged {} is kept as {}", name, aside);
            return aside;
        }
        break;
    }
    logError("Host: the damaged {} cannot be kept aside", name);
    return std::nullopt;
}

}  // namespace cardhall
