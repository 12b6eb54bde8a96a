/*
 * Plays a whole hand against the local table through the ordinary client, switched to local mode.
 * The test acts as a player: playUntil() reads messages one by one and passes them to react(),
 * which keeps track of the hand and the standing play and sends the replies the table asks for.
 * The game moves on only while these messages are read and answered. At the end the gold is
 * compared in the message, the model and the settings.
 */
#include "engine/base/Settings.h"
#include "net/NetTest.h"
#include "net/localtable/CardFind.h"
#include "net/localtable/LocalServer.h"
#include "net/localtable/Notation.h"

namespace cardhall::localtable {
namespace {

using namespace std::chrono_literals;

// The messages meant for this player carry this uid, not the 7 that the fixture gives the model.
constexpr int kMe = 500;

class LocalModeTest : public NetTest {
protected:
    LocalModeTest() {
        model().localTableName = "阿明";
        model().localTableMoney = 50000;
        client.set_local(true);
        client.connect();
        EXPECT_EQ(next().kind, TcpResponse::CONNECT_OK_RES);
    }

    TcpResponse next() {
        awaitThat([&] { return client.traffic().responses > 0; });
        return *received(client);
    }

    void send(Cmd cmd, Members members = {}) {
        Jpacket packet(cmd, members);
        packet.value["uid"] = kMe;
        client.send_data(packet.end());
    }

    /// Bids high, never robs, and plays the first thing that it can.
    void react(Cmd cmd, JsonView message) {
        if (cmd == Cmd::PlayBegins && message["landlord"].asInt() == 2) {
            for (const int code : message["comms"].asInts()) hand.add_card(Card(code));
        }
        // A pass has type 0 and leaves the standing play as it is. This runs for the plays of the
        // others too, so it has to come before the check of the uid.
        if (cmd == Cmd::HasPlayed && message["card_type"].asInt() != 0) {
            standing = toCards(message["cards"].asInts());
            hand.remove(standing);
        }
        if (message["uid"].asInt() != kMe) return;
        if (cmd == Cmd::Dealt) hand = handOf(toCards(message["holes"].asInts()));
        if (cmd == Cmd::AskBid) send(Cmd::Bid, {{"action", kHighestBid}});
        if (cmd == Cmd::AskRob) send(Cmd::Rob, {{"action", kDecline}});
        if (cmd == Cmd::Turn) play(message["action"].asInt());
    }

    void play(int action) {
        CardFind finder;
        finder.tip(standing, hand.copy_cards());
        // Without a tip the cards stay empty, which is how the player passes.
        Cards chosen = finder.tips().empty() ? Cards() : finder.tips().front();
        // When leading, the standing play is out of date, so the tips found against it are
        // dropped.
        if (action == kLead) chosen = hand.robot();
        send(Cmd::Play,
             {{"action", action}, {"cards", toJson(chosen)}, {"card_type", CardAnalysis(chosen).type}});
    }

    // The wanted message is returned without a reaction, so a command that needs a reply should
    // not be waited for here.
    Json::Value playUntil(Cmd wanted) {
        while (true) {
            const Json::Value message = json(next().text);
            const auto cmd = static_cast<Cmd>(message["cmd"].asInt());
            if (cmd == wanted) return message;
            react(cmd, message);
        }
    }

    ComTcpClient& client = ComTcpClient::getInstance(11);
    HoleCards hand;
    Cards standing;
};

TEST_F(LocalModeTest, AWholeGameIsPlayedAndItsGoldStored) {
    // The function given to the table shares ownership of the list, so the list lives as long as
    // either needs it. The pauses are only recorded, not waited out.
    const auto pauses = std::make_shared<std::vector<std::chrono::seconds>>();
    client.localTable().replacePause([pauses](std::chrono::seconds time) { pauses->push_back(time); });
    client.send_data("not JSON");
    send(Cmd::Join);
    EXPECT_EQ(playUntil(Cmd::Snapshot)["players"][2]["name"], "阿明");
    send(Cmd::Ready);

    const int gold = playUntil(Cmd::HandOver)["players"][2]["money"].asInt();
    EXPECT_NE(gold, 50000);
    EXPECT_EQ(model().localTableMoney, gold);
    EXPECT_EQ(settings().getInt("money"), gold);

    playUntil(Cmd::NewHand);
    EXPECT_EQ(playUntil(Cmd::IsReady)["uid"], 2);
    EXPECT_EQ(playUntil(Cmd::IsReady)["uid"], 3);
    // Only the last pause may take 8 seconds. It is removed so that the check below holds for the
    // rest.
    EXPECT_EQ(pauses->back(), 8s);
    pauses->pop_back();
    EXPECT_THAT(*pauses, testing::Each(testing::AnyOf(1s, 2s, 3s)));
}

}  // namespace
}  // namespace cardhall::localtable
