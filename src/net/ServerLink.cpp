/*
 * Keeps one game server connected from a repeating timer and passes its messages on. After the
 * clock and the countdown, a tick does one thing: it resynchronises, connects for the first time,
 * or takes the responses that have arrived. The login goes out only when a response reports the
 * connection made, and a failure or a disconnection leads straight to another connect().
 */
#include "net/ServerLink.h"

#include "core/GameModel.h"
#include "core/MiscValue.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "net/HttpAgent.h"

namespace cardhall {
namespace {

constexpr int kInfoRequest = 1003;
constexpr int kFullState = 1;

/// Where the game configuration has each server's address.
constexpr struct {
    Connection connection;
    std::string_view hostKey, portKey;
} kAddresses[] = {
    {Connection::Broadcast, "buzz_ip", "buzz_port"},
    {Connection::Caipiao, "caipiao_ip", "caipiao_port"},
    {Connection::Wanren, "wanren_ip", "wanren_port"},
    {Connection::FriendChat, "chat_ip", "chat_port"},
    {Connection::Longhu, "longhudou_ip", "longhudou_port"},
    {Connection::Yuxiaxie, "yuxiaxie_ip", "yuxiaxie_port"},
    {Connection::RedPacket, "hongbao_ip", "hongbao_port"},
};

void storeTimeOfDay() {
    const std::time_t now = wallClock().seconds();
    std::tm local{};
    localtime_r(&now, &local);
    miscValue().hour = local.tm_hour;
    miscValue().min = local.tm_min;
}

}  // namespace

// A connection that kAddresses does not list keeps an empty host and port 0.
ServerLink::ServerLink(const Options& options) : options_(options), lastSecond_(wallClock().seconds()) {
    for (const auto& address : kAddresses) {
        if (address.connection != options.connection) continue;
        host_ = gameConfig()[address.hostKey].asString();
        port_ = gameConfig()[address.portKey].asInt();
    }
    logInfo("ServerLink [{}] host[{}] port[{}]", static_cast<int>(options.connection), host_, port_);
}

void ServerLink::startScheduler() {
    // Makes a later tick call connect(). The flag says that this was done, not that the connection
    // stands.
    started_ = false;
    schedule(&ServerLink::timer, kPollInterval);
}

void ServerLink::stopScheduler() {
    unschedule(&ServerLink::timer);
}

void ServerLink::timer() {
    if (options_.keepsClock) storeTimeOfDay();
    if (options_.countdown) countDown();
    if (options_.resync && *options_.resync) return resynchronise();
    if (!started_) return connect();
    connection(options_.connection).receive([this](TcpResponse& response) { take(response); });
}

void ServerLink::countDown() {
    const std::time_t now = wallClock().seconds();
    // About ten ticks fall in one second, and only the first to see a new second counts. A clock
    // set back halts the countdown until it passes lastSecond_ again.
    if (now <= lastSecond_) return;
    lastSecond_ = now;
    if (*options_.countdown > 0) --*options_.countdown;
}

void ServerLink::resynchronise() {
    *options_.resync = false;
    // The queue is emptied before the request goes out, so that no older message is handled on top
    // of the full state.
    connection(options_.connection).reset_response_queue();
    onResync();
    send(JPacket(kInfoRequest).set("flag", kFullState));
}

void ServerLink::connect() {
    ComTcpClient& client = connection(options_.connection);
    client.set_host_port(host_, port_);
    client.connect();
    started_ = true;
}

void ServerLink::take(TcpResponse& response) {
    switch (response.kind) {
    case TcpResponse::CONNECT_OK_RES: return send(loginPacket());
    case TcpResponse::CONNECT_ERROR_RES:
    case TcpResponse::DISCONNECT_RES: return connect();
    case TcpResponse::SEND_DATA_OK_RES: return;
    case TcpResponse::RECV_DATA_RES:
        if (JPacket packet; packet.parse(std::move(response.text)) == 0) handler_cmd(packet.view());
    }
}

}  // namespace cardhall
