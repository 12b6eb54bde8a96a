/// The values that the host pushes, from any of its threads, and that screens poll.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "core/Core.h"
#include "engine/base/Singleton.h"

namespace cardhall {

/// A text that threads may share, as std::atomic is a number.
class SharedText {
public:
    std::string load() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }

    void store(std::string text) {
        const std::lock_guard lock(mutex_);
        text_ = std::move(text);
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

struct MiscValue : Singleton<MiscValue> {
    /// The values of `avatar`; any other also means that nothing was chosen.
    static constexpr int kAvatarPending = 0, kAvatarCancelled = 1, kAvatarReady = 2;
    /// The values of `plogin`.
    static constexpr int kPartnerPending = 0, kPartnerLoggedIn = 1, kPartnerQuit = 2;

    std::atomic<int> hour = 0, min = 0;
    std::atomic<int> battery = 0, mobile = 0, wifi = 0;
    std::atomic<int> avatar = kAvatarPending;

    std::atomic<int> plogin = kPartnerPending;
    SharedText puid, pname;
    SharedText ptoken;  ///< never logged
};

inline MiscValue& miscValue() {
    return MiscValue::getInstance();
}

}  // namespace cardhall
