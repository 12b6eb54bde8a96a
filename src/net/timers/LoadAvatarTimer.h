/// Downloads the pictures of the players in the model's avatar queue, a few at a time.
#pragma once

#include "core/Core.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Timers.h"

namespace cardhall {

class LoadAvatarTimer : public Singleton<LoadAvatarTimer>, public Timers {
public:
    void startScheduler();
    void stopScheduler() { unscheduleAll(); }

private:
    void timer();
};

}  // namespace cardhall
