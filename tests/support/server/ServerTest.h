/// The fixture for tests of the stand-in server: a fresh one on a manual clock, which must end without a
/// fault.
#pragma once

#include <atomic>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/Server.h"
#include "support/TempDir.h"
#include "support/server/ApiClient.h"
#include "support/server/FramePeer.h"

namespace support {

class ServerTest : public testing::Test {
protected:
    /// Noon UTC on 15 June 2025.
    static constexpr std::time_t kStartTime = 1'749'988'800;

    ~ServerTest() override { expectNoFaults(); }

    /// Starts it at the first use, so a test may change `options` before.
    standin::Server& server() { return server_ ? *server_ : server_.emplace(options); }
    /// On the same data, with the clock going on from where it was, plus `pause`. The server does nothing on
    /// its way out, so this is what a kill leaves too.
    void restart(std::chrono::seconds pause = {}) {
        options.startTime =
            run([](standin::Context& context) { return context.clock.now(); }) + pause.count();
        expectNoFaults();
        server_.emplace(options);
    }
    void advance(standin::Duration duration) { server().advance(duration); }

    template <class Function>
    std::decay_t<std::invoke_result_t<Function, standin::Context&>> run(Function function) {
        return server().run(function);
    }

    /// A new automatic account, logged in.
    ApiClient newPlayer() {
        ApiClient player(server());
        player.adopt(player.callSigned("AutoRegister"));
        return player;
    }
    /// Logged in; the answer to the login is the first thing that take() gives.
    FramePeer connect(const ApiClient& player, const std::string& service) {
        FramePeer peer(server(), service);
        peer.logIn(player.uid, player.skey);
        return peer;
    }

    int countOf(int uid, standin::Item item) {
        return run([&](standin::Context& context) { return context.wallets.of(uid)[item]; });
    }
    int goldOf(int uid) { return countOf(uid, standin::Item::Gold); }
    void setCount(int uid, standin::Item item, int count) {
        run([&](standin::Context& context) { context.wallets.set(uid, item, count); });
    }
    void setGold(int uid, int gold) { setCount(uid, standin::Item::Gold, gold); }
    void configure(const std::string& key, const Json::Value& value) {
        run([&](standin::Context& context) { context.config[key] = value; });
    }

    template <class Event>
    void publish(const Event& event) {
        run([&](standin::Context& context) { context.events.publish(event); });
    }
    /// Collects the events of that type from now on.
    template <class Event>
    std::shared_ptr<std::vector<Event>> overhear() {
        auto heard = std::make_shared<std::vector<Event>>();
        run([&](standin::Context& context) {
            context.events.on<Event>([heard](const Event& event) { heard->push_back(event); });
        });
        return heard;
    }

    TempDir folder;
    standin::Options options{.dataDirectory = folder.path(),
                             .seed = 1,
                             .manualClock = true,
                             .startTime = kStartTime,
                             .cheapPasswordHashing = true,
                             .durable = false,
                             .recordRequests = true};
    /// For a test that provokes one.
    std::size_t expectedFaults = 0;
    /// Once it is set, one commit in so many fails as on a full disk, until it is 0 again.
    std::shared_ptr<std::atomic<int>> failEvery = std::make_shared<std::atomic<int>>(0);
    bool flakyDisk = [this] {
        options.beforeCommit = [every = failEvery, count = 0]() mutable {
            if (*every != 0 && ++count % *every == 0)
                throw standin::StorageError(standin::StorageError::Kind::Full, "the disk is full");
        };
        return true;
    }();

private:
    void expectNoFaults() {
        if (!server_) return;
        EXPECT_THAT(server_->faults(), testing::SizeIs(expectedFaults));
    }

    std::optional<standin::Server> server_;
};

}  // namespace support
