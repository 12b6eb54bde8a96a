/// The quiet moment after the return from the background, before sound and the ticker catch up.
#pragma once

#include "core/Core.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Timers.h"

namespace cardhall {

class ResumeTimer : public Singleton<ResumeTimer>, public Timers {
public:
    void startScheduler();
    void stopScheduler();

private:
    void setResume();
};

}  // namespace cardhall
