#include "net/timers/HeartBeatTimer.h"

#include "core/GameModel.h"
#include "engine/base/Log.h"
#include "net/HttpAgent.h"

namespace cardhall {
namespace {

constexpr float kBeatInterval = 10;
constexpr float kUpdateInterval = 1;

constexpr std::pair<std::string_view, int GameModel::*> kBelongings[] = {
    {"money", &GameModel::money},         {"rmb", &GameModel::rmb},
    {"coin", &GameModel::coin},           {"huanpai", &GameModel::huanpai},
    {"jinbi", &GameModel::jinbi},         {"fanbei4", &GameModel::fanbei4},
    {"fanbei8", &GameModel::fanbei8},     {"tiren", &GameModel::tiren},
    {"jiamisuo", &GameModel::jiamisuo},   {"yaoshi", &GameModel::yaoshi},
    {"pay_total", &GameModel::pay_total}, {"cur_motoring", &GameModel::cur_motoring},
};

/// Reads "gift1", "gift2" and so on.
void takeNumbered(JsonView data, std::string_view stem, std::span<int> counts) {
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = data[fmt::format("{}{}", stem, i + 1)].asInt();
}

void takeBelongings(JsonView data) {
    for (const auto& [key, field] : kBelongings) model().*field = data[key].asInt();
    takeNumbered(data, "motoring", model().motoring);
    takeNumbered(data, "gift", model().gift);
}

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
    const std::optional<Reply> reply = api().slot(Api::HeartBeat).take();
    if (!reply || !reply->ok()) return;
    const JsonView data = reply->data();
    // At a table, the table server's messages own the wallet.
    if (model().venueIndex == GameModel::kNoVenue) takeBelongings(data);
    model().onplay = data["onplay"].asInt();
    model().msg_number = data["msg_number"].asInt();
    logDebug("pay_ok [{}] pay_ng [{}]", data["pay_ok"].asInt(), data["pay_ng"].asInt());
}

}  // namespace cardhall
