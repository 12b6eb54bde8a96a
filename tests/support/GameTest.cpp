/*
 * Readies a server, a device folder and a host, then lets a test act on both ends: on the client
 * through its model and connections, on the server through server().run(). The server has to run
 * before useDevice(), which merges the server's client configuration, and useDevice() comes before
 * launch(). give() and configure() change the server first and then hand the same state to the
 * client. sent_ gathers the client's messages until the next useDevice() clears it.
 */
#include "support/GameTest.h"

#include "core/Config.h"
#include "engine/base/Settings.h"
#include "engine/http/HttpClient.h"
#include "lobby/Lobby.h"

namespace support {

GameTest::GameTest(Size window) : Fixture(window) {
    startServer(serverFolder());
    useDevice();
}

void GameTest::TearDown() {
    Fixture::TearDown();
    // A test may have stopped the server itself, and server() must not be called without one.
    if (hasServer()) {
        EXPECT_THAT(server().faults(), testing::IsEmpty());
    }
    destroySingletons();
    stopServer();
}

void GameTest::useDevice(int device) {
    // Asked before the reset, while the engine that did the drawing still exists.
    EXPECT_THAT(pictures().missing(), testing::IsEmpty());
    resetEngine();
    std::filesystem::create_directories(deviceFolder(device));
    // On failure this returns from the function, so the settings and the host are not set up.
    ASSERT_EQ(config().merge(server().clientConfig()), "");
    settings().open(deviceFolder(device) / "settings");
    host_ = &installHost<FakeHost>(deviceFolder(device));
    // Fifteen digits, padded with zeros: device 1 becomes 000000000000001.
    host_->deviceId = fmt::format("{:015}", device);
    sent_.clear();
}

void GameTest::launch() {
    for (const Connection id : kConnections) {
        // Set before the launch, so that the first messages are recorded too.
        connection(id).observeSent([this, id](JsonView message) { sent_.emplace(id, message.value()); });
    }
    launchApplication();
}

void GameTest::signIn() {
    launch();
    waitFor<Lobby>(10);
    model().noticeShown = model().bonusShown = model().doubleActivityShown = true;
    wait(0.5f);  // for the links to log in
}

void GameTest::signInOn(int device) {
    useDevice(device);
    signIn();
}

int GameTest::ownedBy(int uid, Item item) {
    return server().run([&](standin::Context& context) { return context.wallets.of(uid)[item]; });
}

void GameTest::give(Item item, int count) {
    const int uid = model().uid;
    const Json::Value wallet = server().run([&](standin::Context& context) {
        context.wallets.set(uid, item, count);
        return context.accounts.walletJson(uid);
    });
    const auto own = model().walletClock.onDevice();
    model().takeBelongings(wallet);
}

void GameTest::pay(int diamonds) {
    const Json::Value order =
        standin::object({{"uid", model().uid}, {"skey", model().skey}, {"amount", diamonds}});
    // Goes through the game's own client, so settling counts it among the transfers under way.
    httpClient().send(
        {.url = fmt::format("http://127.0.0.1:{}/pay", server().port()), .body = toCompactJson(order)},
        [](const HttpResponse&) {});
    wait(0.5f);
}

void GameTest::configure(const std::string& key, const Json::Value& value) {
    server().run([&](standin::Context& context) { context.config[key] = value; });
    if (gameConfig().isNull()) return;
    // A changed copy of the whole configuration, which keeps the other keys as they are.
    Json::Value changed = gameConfig().value();
    changed[key] = value;
    api().setGameConfig(std::move(changed));
}

void GameTest::push(const std::string& service, const Json::Value& message) {
    const int uid = model().uid;
    server().run([&](standin::Context& context) { context.service(service).send(uid, message); });
    settle();
}

std::vector<Json::Value> GameTest::sent(Connection connection, NodeTag command) const {
    std::vector<Json::Value> found;
    // A multimap keeps entries with equal keys in the order of their insertion, which gives the
    // oldest first.
    for (const auto& [id, message] : sent_) {
        if (id == connection && message["cmd"] == command.value) found.push_back(message);
    }
    return found;
}

}  // namespace support
