/// Session keys, and which login of an account is the one that counts.
#pragma once

#include <string>
#include <string_view>

#include "server/base/Clock.h"
#include "server/base/Database.h"
#include "server/base/EventBus.h"

namespace standin {

/// A login does not say where it comes from, and a client that logs in again keeps beating with its old key
/// until it has taken the new one. So a key ends only when a later one is first used, and for a moment after
/// that it is refused quietly, because a request of the same client may still be on its way.
class Sessions {
public:
    enum class Standing { Valid, Unknown, JustReplaced, Replaced };

    /// Published when the earlier keys of an account end.
    struct TakenOver {
        int uid;
    };

    static constexpr std::time_t kQuietSeconds = 2;

    Sessions(Database& db, const Clock& clock, EventBus& events);

    /// Returns the new key, of which only a digest is kept.
    std::string open(int uid);
    Standing use(int uid, std::string_view key);

private:
    Database& db_;
    const Clock& clock_;
    EventBus& events_;
};

}  // namespace standin
