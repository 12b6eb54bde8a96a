#include "net/timers/HeartBeatTimer.h"

#include "core/GameModel.h"
#include "engine/base/Log.h"
#include "net/HttpAgent.h"

namespace cardhall {
namespace {

constexpr float kBeatInterval = 10;
constexpr float kUpdateInterval = 1;

}  // namespace

void HeartBeatTimer::startScheduler() {
    schedule(&HeartBeatTimer::timer, kBeatInterval);
    schedule(&HeartBeatTimer::update, kUpdateInterval);
}

void HeartBeatTimer::timer() {
    logDebug("HeartBeatTimer::timer");
    api().doHeartBeat();
}

void HeartBeatTimer::update() {
    HttpPacket& slot = api().slot(Api::HeartBeat);
    const std::optional<Reply> reply = slot.take();
    if (!reply || !reply->ok()) return;
    const JsonView data = reply->data();
    // The wallet's clock leaves what it finds older, or what may be older than an answer still awaited.
    const auto answering = reply->answering();
    // At a table, the table server's messages own the wallet.
    if (model().venueIndex == GameModel::kNoVenue) model().takeBelongings(data);
    model().onplay = data["onplay"].asInt();
    model().msg_number = data["msg_number"].asInt();
    logDebug("pay_ok [{}] pay_ng [{}]", data["pay_ok"].asInt(), data["pay_ng"].asInt());
}

}  // namespace cardhall
