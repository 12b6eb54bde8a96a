/*
 * Runs the client against a server in the same process and keeps both in lockstep. Time that
 * passes reaches advanceWorld(), which lets the sockets come to rest, moves the server's clock and
 * lets them rest again. Rest is found by comparing the byte counts that both ends report for a
 * port. startServer() has to come before launchApplication(), which takes the lack of a server as
 * the sign for real time; then the same calls sleep or return at once.
 */
#include "support/Game.h"

#include <thread>

#include "BuiltInServer.h"

#include "app/GameApplication.h"
#include "engine/base/WallClock.h"
#include "engine/http/HttpClient.h"

namespace support {

using namespace cardhall;
using namespace std::chrono_literals;

// Stage's destructor destroys the singletons too, but it runs after server_ is gone, which is too
// late for this order.
Game::~Game() {
    destroySingletons();  // the client goes before its server
}

void Game::startServer(const std::filesystem::path& folder, std::uint64_t seed) {
    standin::Options options{.dataDirectory = folder,
                             .seed = seed,
                             .manualClock = true,
                             .startTime = wallClock().seconds(),
                             .cheapPasswordHashing = true,
                             .durable = false,
                             .recordRequests = true};
    standin::tellPlayerWhenStorageFails(options);  // as the built-in server does
    server_.emplace(std::move(options));
}

void Game::launchApplication() {
    // Fixed at launch: a server that is stopped later leaves the game on the manual clock.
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
    // What was sent before the time moves is handled at the old time; the second call waits for
    // what the new time sets off.
    settle();
    if (server_) server_->advance(time);
    settle();
}

void Game::settle() {
    // The steady clock, since the game's own clock stands still in here.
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
    // Answers that the server holds back do not count as under way: two transfers with two held
    // answers are at rest, three are not.
    if (transfers > 0 && transfers > (server_ ? server_->heldAnswers() : 0)) return false;

    // Connections to different listeners may be given the same local port.
    using Counts = std::tuple<int, std::uint64_t, std::uint64_t>;  // port, bytes up, bytes down
    std::multiset<Counts> unmatched;
    std::set<int> open;
    for (const Connection id : kConnections) {
        const ComTcpClient::Traffic traffic = connection(id).traffic();
        if (traffic.busy) return false;
        if (traffic.localPort == 0) continue;
        open.insert(traffic.localPort);
        unmatched.emplace(traffic.localPort, traffic.bytesWritten, traffic.bytesRead);
    }
    // A port stays known after the client closes its socket. As long as the server still has its
    // end open, that peer finds no match below and the network counts as busy.
    clientPorts_.insert(open.begin(), open.end());

    for (const standin::PeerTraffic& peer :
         server_ ? server_->traffic() : std::vector<standin::PeerTraffic>()) {
        if (!clientPorts_.contains(peer.remotePort)) continue;  // a second player of the test's own
        // Takes out one equal entry. A client that wrote 120 bytes and read 80 matches a peer that
        // handled 120 and sent 80; one that handled 100 has 20 still to come.
        if (!unmatched.extract(Counts(peer.remotePort, peer.bytesHandled, peer.bytesSent))) return false;
    }
    // What is left over is a connection that the server does not list yet.
    if (!unmatched.empty()) return false;
    std::erase_if(clientPorts_, [&](int port) { return !open.contains(port); });
    return true;
}

}  // namespace support
