/// Keeps the wallet, the online count and the unread messages fresh from the login on.
#pragma once

#include "core/Core.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Timers.h"

namespace cardhall {

class HeartBeatTimer : public Singleton<HeartBeatTimer>, public Timers {
public:
    void startScheduler();
    void stopScheduler() { unscheduleAll(); }

private:
    void timer();
    void update();
};

}  // namespace cardhall
