#include "support/Game.h"

#include <thread>

#include "app/GameApplication.h"
#include "engine/base/WallClock.h"
#include "engine/http/HttpClient.h"

namespace support {

using namespace cardhall;
using namespace std::chrono_literals;

Game::~Game() {
    destroySingletons();  // the client goes before its server
}

void Game::startServer(const std::filesystem::path& folder, std::uint64_t seed) {
    server_.emplace(standin::Options{.dataDirectory = folder,
                                     .seed = seed,
                                     .manualClock = true,
                                     .startTime = wallClock().seconds(),
                                     .cheapPasswordHashing = true,
                                     .durable = false,
                                     .recordRequests = true});
}

void Game::launchApplication() {
    realTime_ = !server_;
    if (realTime_) wallClock().replace(std::chrono::system_clock::now);
    GameApplication::applicationDidFinishLaunching(windowPixels());
    for (const Connection id : kConnections) {
        if (!realTime_) connection(id).setConnectPolicy({.retries = 0});
    }
    step();
}

void Game::background(float seconds) {
    GameApplication::applicationDidEnterBackground();
    passTime(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    GameApplication::applicationWillEnterForeground();
    step();
}

void Game::advanceWorld(std::chrono::microseconds time) {
    if (realTime_) return std::this_thread::sleep_for(time);
    settle();
    if (server_) server_->advance(time);
    settle();
}

void Game::settle() {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (int tries = 0; !realTime_ && !isSettled(); ++tries) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the network does not come to rest");
        std::this_thread::sleep_for(tries < 50 ? 20us : 500us);
    }
}

bool Game::isSettled() {
    // Read in the order in which work flows, so that whatever is under way shows in one of the figures.
    const int transfers = httpClient().transferring();
    if (transfers > 0 && transfers > (server_ ? server_->heldAnswers() : 0)) return false;

    std::map<int, ComTcpClient::Traffic> open;
    for (const Connection id : kConnections) {
        const ComTcpClient::Traffic traffic = connection(id).traffic();
        if (traffic.busy) return false;
        if (traffic.localPort != 0) open[traffic.localPort] = traffic;
    }
    for (const auto& [port, traffic] : open) clientPorts_.insert(port);

    std::size_t matched = 0;
    for (const standin::PeerTraffic& peer :
         server_ ? server_->traffic() : std::vector<standin::PeerTraffic>()) {
        if (!clientPorts_.contains(peer.remotePort)) continue;  // a second player of the test's own
        const auto client = open.find(peer.remotePort);
        if (client == open.end() || client->second.bytesWritten != peer.bytesHandled ||
            client->second.bytesRead != peer.bytesSent) {
            return false;
        }
        ++matched;
    }
    if (matched != open.size()) return false;
    std::erase_if(clientPorts_, [&](int port) { return !open.contains(port); });
    return true;
}

}  // namespace support
