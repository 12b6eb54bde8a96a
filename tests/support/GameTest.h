/// The fixture for tests that play the game:
///
///     signIn();
///     give(Item::Diamonds, 50);
///     press("lobby-store01.png");
///
/// A missing picture or a fault in the server fails the test.
#pragma once

#include "core/GameModel.h"
#include "support/FakeHost.h"
#include "support/Game.h"
#include "support/StageTest.h"
#include "support/TempDir.h"

namespace support {

using namespace cardhall;
using standin::Item;

class GameTest : public Fixture<Game> {
protected:
    /// The server runs; the game is not launched yet.
    explicit GameTest(Size window = {1280, 720});
    void TearDown() override;

    /// Ends the game, if it runs, and readies a device without launching: for changing config() or fakeHost()
    /// first. Each device has files, and so an account, of its own.
    void useDevice(int device = 1);
    void launch();
    /// Launches and goes to the lobby, whose entry pop-ups are left out.
    void signIn();
    /// Starts the game anew, on the same or on another device.
    void signInOn(int device);

    // The player's wallet on the server.

    int owned(Item item) { return ownedBy(model().uid, item); }
    int ownedBy(int uid, Item item);
    /// Sets the count, and tells the client, which takes it as newer than anything on its way.
    void give(Item item, int count);
    /// Pays for diamonds as the desktop host does.
    void pay(int diamonds);

    /// Changes a key of the game configuration on the server and, once it has one, in the client.
    void configure(const std::string& key, const Json::Value& value);
    /// Sends the player a message that the game server of that name would not send by itself.
    void push(const std::string& service, const Json::Value& message);
    /// The client's messages with that command, oldest first.
    std::vector<Json::Value> sent(Connection connection, NodeTag command) const;

    FakeHost& fakeHost() { return *host_; }
    std::vector<std::string>& toasts() { return host_->toasts; }
    std::string lastToast() const { return host_->toasts.empty() ? "" : host_->toasts.back(); }
    /// Waits out the slide of a pop-up.
    void slide() { wait(0.4f); }

    std::filesystem::path serverFolder() const { return folder_.path() / "server"; }
    std::filesystem::path deviceFolder(int device = 1) const {
        return folder_.path() / std::to_string(device);
    }

private:
    TempDir folder_;
    FakeHost* host_ = nullptr;
    std::multimap<Connection, Json::Value> sent_;
};

}  // namespace support
