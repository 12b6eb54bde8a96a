/// A personal message or a system notice, as the message centre keeps it.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "core/Catalog.h"

namespace cardhall {

struct Letter {
    /// The values of `status`; any other is a plain message.
    static constexpr int kToClaim = 1, kClaimed = 2;

    explicit Letter(JsonView entry);

    int mid;
    int sender;  ///< 0 for the system
    int status;
    std::time_t date;
    std::string title;
    std::string content;

    // The attachments.
    int gold;
    int diamonds;
    int car;
    std::array<int, std::size(kProps)> props{};
};

}  // namespace cardhall
