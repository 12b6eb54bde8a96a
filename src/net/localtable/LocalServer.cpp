/*
 * Passes requests to the table and the table's messages to the client, and carries name, gold and
 * time between two threads. The table reads and writes only the copy under the mutex; sync()
 * exchanges it with the model and the settings.
 */
#include "net/localtable/LocalServer.h"

#include "core/GameModel.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/WallClock.h"
#include "net/ComTcpClient.h"

namespace cardhall::localtable {

void LocalServer::process(std::string_view text, std::stop_token stop) {
    const std::optional<Json::Value> request = parseJson(text);
    if (!request) return;
    engine::logDebug("====>{}", text);
    // Stored before the table runs, because pause() waits on it during handle().
    stop_ = std::move(stop);
    table_.handle(*request);
}

void LocalServer::sync() {
    const std::lock_guard lock(mutex_);
    // Unsaved gold goes to the model first. Otherwise the renewal below would overwrite it with
    // the model's old amount.
    if (std::exchange(moneyIsUnsaved_, false)) {
        model().localTableMoney = money_;
        engine::settings().set("money", money_);
        engine::settings().flush();
    }
    now_ = engine::wallClock().seconds();
    name_ = model().localTableName;
    money_ = model().localTableMoney;
}

void LocalServer::answer(std::string text) {
    client_.put_into_response(std::move(text));
}

void LocalServer::request(std::string text) {
    client_.put_into_request(std::move(text));
}

std::time_t LocalServer::now() {
    const std::lock_guard lock(mutex_);
    return now_;
}

void LocalServer::pause(std::chrono::seconds time) {
    if (pause_) return pause_(time);
    std::unique_lock lock(mutex_);
    // Nothing notifies this condition and the predicate stays false, so only the time or a stop
    // request ends the wait. The mutex is free meanwhile, and sync() can run.
    std::condition_variable_any().wait_for(lock, stop_, time, [] { return false; });
}

std::string LocalServer::playerName() {
    const std::lock_guard lock(mutex_);
    return name_;
}

int LocalServer::playerMoney() {
    const std::lock_guard lock(mutex_);
    return money_;
}

void LocalServer::savePlayerMoney(int money) {
    const std::lock_guard lock(mutex_);
    money_ = money;
    moneyIsUnsaved_ = true;
}

}  // namespace cardhall::localtable
