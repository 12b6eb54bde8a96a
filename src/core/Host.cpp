/*
 * Writes files and confirms each write by reading it back and comparing the content. keepDamaged
 * uses the same check before it empties a file whose text it has set aside.
 */
#include "core/Host.h"

#include "engine/base/Log.h"

namespace cardhall {

std::error_code Host::writeStringToFile(std::string_view name, std::string_view text) {
    putStringToFile(name, text);
    const FileRead stored = readStringFromFile(name);
    // Passes on the reason for a failed read; a missing or different file becomes io_error below.
    if (stored.isUnreadable()) return stored.problem;
    return stored.isRead() && stored.content == text ? std::error_code()
                                                     : std::make_error_code(std::errc::io_error);
}

std::optional<std::string> Host::keepDamaged(std::string_view name, std::string_view text) {
    constexpr int kMostCopiesASecond = 100;  // past this many something else is wrong
    for (int copy = 1; copy <= kMostCopiesASecond; ++copy) {
        const std::string aside = damagedName(name, copy);
        // Anything but a missing file counts as taken, even an unreadable one, so no earlier copy
        // is overwritten.
        if (!readStringFromFile(aside).isMissing()) continue;
        putStringToFile(aside, text);
        const FileRead stored = readStringFromFile(aside);
        if (stored.isRead() && stored.content == text) {
            // Emptied only once the copy is confirmed; on failure the damaged file stays as it is.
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
