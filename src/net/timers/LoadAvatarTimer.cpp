/*
 * On each tick, takes up to five uids off the model's queue and requests their pictures.
 */
#include "net/timers/LoadAvatarTimer.h"

#include "core/GameModel.h"
#include "core/Host.h"
#include "engine/base/Log.h"
#include "net/HttpAgent.h"

namespace cardhall {
namespace {

constexpr float kInterval = 3;
constexpr int kDownloadsPerTick = 5;

}  // namespace

void LoadAvatarTimer::startScheduler() {
    schedule(&LoadAvatarTimer::timer, kInterval);
}

void LoadAvatarTimer::timer() {
    logDebug("LoadAvatarTimer::timer");
    std::set<int>& queue = model().avatarQueue;
    for (int started = 0; started < kDownloadsPerTick && !queue.empty(); ++started) {
        // Taken out before the request, so the next tick does not ask again. The set is ordered,
        // so the lowest uid goes first.
        const int uid = queue.extract(queue.begin()).value();
        api().doGetImageByUri(uid, host().getAvatarShortPath(uid));
    }
}

}  // namespace cardhall
