/*
 * Checks the server's social rules over raw links and API calls, without a game client: who may
 * see and grab a red packet, who may chat, and where the gold of packets, greeting gifts and
 * letters ends up. Three players start with equal gold, so most gold checks compare sums before
 * and after. For a banker room's packet two things must agree: the position reported on the
 * "hongbao" link and a recent look at the room on the room's own link. Time moves by advance(),
 * which lets presence, sending pauses and packets run out.
 */
#include "server/social/RedPackets.h"
#include "support/server/ServerTest.h"

namespace support {
namespace {

using standin::object;

constexpr int kGold = 100'000;
constexpr int kWanrenRoom = 16;

class SocialServerTest : public ServerTest {
protected:
    ApiClient richPlayer() {
        ApiClient player = newPlayer();
        setGold(player.uid, kGold);
        return player;
    }
    // The value is fixed at 10,000, so a test varies just the scope and the number of shares.
    static Json::Value packet(int pos, int shares) {
        return object({{"nums", shares}, {"value", 10'000}, {"pos", pos}});
    }
    // Needs a 4006 among the messages, so it fits only a packet that was accepted.
    static Json::Value idOf(const Messages& heard) {
        return object({{"redpacket_id", heard.last(4006)["redpacket_id"]}});
    }

    /// As a client does every five seconds while it shows a banker room.
    static void look(std::initializer_list<FramePeer*> rooms) {
        for (FramePeer* room : rooms) room->send(1003, object({{"flag", 0}}));
    }
    static Json::Value position(int pos) { return object({{"pos", pos}}); }

    // Made anew for each test, as gtest builds a fixture per test; gold and pauses do not carry
    // over.
    ApiClient ann = richPlayer(), bob = richPlayer(), eve = richPlayer();
};

TEST_F(SocialServerTest, APacketReachesItsScopeAndItsGoldIsConserved) {
    FramePeer a = connect(ann, "hongbao"), b = connect(bob, "hongbao"), e = connect(eve, "hongbao");
    FramePeer aRoom = connect(ann, "longhudou"), bRoom = connect(bob, "longhudou");
    for (FramePeer* peer : {&a, &b}) peer->send(1007, position(17));
    // Ann and Bob share table 1 and Eve sits at table 2, which is what keeps scope 7 from her.
    // Scope 17 is kept from her by the position and the room that the other two have.
    for (const int uid : {ann.uid, bob.uid}) publish(standin::SeatChanged{uid, 1});
    publish(standin::SeatChanged{eve.uid, 2});

    for (const auto& [pos, reachesEve] : {std::pair(0, true), {1, true}, {7, false}, {17, false}}) {
        SCOPED_TRACE(pos);
        // Repeated in each round, because the round's five seconds age the last look.
        look({&aRoom, &bRoom});
        const Json::Value id = idOf(a.ask(1005, packet(pos, 2)));
        EXPECT_EQ(e.take().has(4006), reachesEve);
        EXPECT_GT(b.ask(1006, id).last(4008)["value"].asInt(), 0);
        // A second grab by the same player gets reason 1, although a share is still left for Ann.
        EXPECT_EQ(b.ask(1006, id).last(4009)["reason"], 1);
        EXPECT_GT(a.ask(1006, id).last(4008)["value"].asInt(), 0);
        // Both shares are gone by now. Eve gets 4 where the packet reached her and 2 where it did
        // not, so the scope is checked before what is left.
        EXPECT_EQ(e.ask(1006, id).last(4009)["reason"], reachesEve ? 4 : 2);
        // The 10,000 left Ann's purse and came back as two shares, so the sum is 200,000 again.
        EXPECT_EQ(goldOf(ann.uid) + goldOf(bob.uid), 2 * kGold);
        // A packet right after the last one gets reason 5. The five seconds below end that pause
        // for the next round.
        EXPECT_EQ(a.ask(1005, packet(pos, 2)).last(4007)["reason"], 5);
        advance(std::chrono::seconds(5));
    }
}

TEST_F(SocialServerTest, ABankerRoomsPacketIsForThoseInTheRoomOnItsServer) {
    FramePeer a = connect(ann, "hongbao"), b = connect(bob, "hongbao"), e = connect(eve, "hongbao");
    // Every client is logged in to the rooms' servers, but only the room on screen asks for its state.
    FramePeer aRoom = connect(ann, "wanren"), bRoom = connect(bob, "wanren"), eRoom = connect(eve, "wanren");
    look({&aRoom, &bRoom});
    for (FramePeer* peer : {&a, &b, &e}) peer->send(1007, position(kWanrenRoom));
    // Eve is logged in to the room's server and has reported the position, but has not looked at
    // the room. That is not enough to send, hear, grab or list there.
    EXPECT_EQ(e.ask(1005, packet(kWanrenRoom, 3)).last(4007)["reason"], 4);
    const Json::Value first = idOf(a.ask(1005, packet(kWanrenRoom, 3)));
    EXPECT_TRUE(b.take().has(4006));
    EXPECT_FALSE(e.take().has(4006));
    EXPECT_EQ(e.ask(1006, first).last(4009)["reason"], 2);
    EXPECT_EQ(e.ask(1007, position(kWanrenRoom)).last(4010)["packets"].size(), 0);

    look({&eRoom});
    // The list is made when it is asked for, so one look opens the older packet to her.
    EXPECT_EQ(e.ask(1007, position(kWanrenRoom)).last(4010)["packets"].size(), 1);
    EXPECT_TRUE(e.ask(1006, first).has(4008));

    // Ann and Bob stay in the room, and Eve leaves it.
    for (int i = 0; i < 4; ++i) {
        advance(std::chrono::seconds(5));
        look({&aRoom, &bRoom});
    }
    // Eve's look is 20 seconds old by now and no longer counts, while Ann and Bob looked after
    // each step.
    const Json::Value second = idOf(a.ask(1005, packet(kWanrenRoom, 3)));
    EXPECT_EQ(e.ask(1006, second).last(4009)["reason"], 2);
    EXPECT_TRUE(b.ask(1006, second).has(4008));
    look({&eRoom});
    // Closing the link ends the presence at once, even right after a look.
    eRoom.close();
    EXPECT_EQ(e.ask(1006, second).last(4009)["reason"], 2);
}

TEST_F(SocialServerTest, APositionReportedBeforeTheLoginGoesWithItsConnection) {
    FramePeer a = connect(ann, "hongbao"), aRoom = connect(ann, "wanren"), bRoom = connect(bob, "wanren");
    // Bob counts as present in the room, so the missing position is the one thing that may keep
    // him from the packet.
    look({&aRoom, &bRoom});
    a.send(1007, position(kWanrenRoom));
    const Json::Value id = idOf(a.ask(1005, packet(kWanrenRoom, 2)));
    // Their memory goes to the next connections, Bob's among them.
    for (int i = 0; i < 20; ++i) {
        FramePeer early(server(), "hongbao");
        // Sent before any login and never taken back. A position kept beyond its connection could
        // pass to a later one.
        early.send(1007, position(kWanrenRoom));
        early.close();
    }
    // Bob is in the room, but his link has reported no position: he is in the lobby.
    FramePeer b = connect(bob, "hongbao");
    EXPECT_EQ(b.take().last(4010)["packets"].size(), 0);
    EXPECT_EQ(b.ask(1006, id).last(4009)["reason"], 2);
}

TEST_F(SocialServerTest, WhatIsLeftOfAPacketGoesBackAtExpiryAndAtARestart) {
    const auto sendAndGrabOne = [this] {
        FramePeer a = connect(ann, "hongbao"), b = connect(bob, "hongbao");
        // Five shares with one grabbed: four stay in the packet, so the two purses hold less than
        // 200,000 until the rest goes back.
        b.send(1006, idOf(a.ask(1005, packet(0, 5))));
        a.close();
        b.close();
        EXPECT_LT(goldOf(ann.uid) + goldOf(bob.uid), 2 * kGold);
    };
    sendAndGrabOne();
    advance(standin::RedPackets::kLifetime);
    EXPECT_EQ(goldOf(ann.uid) + goldOf(bob.uid), 2 * kGold);
    sendAndGrabOne();
    // The second packet has not reached its lifetime, so the restart itself must return what is
    // left.
    restart();
    EXPECT_EQ(goldOf(ann.uid) + goldOf(bob.uid), 2 * kGold);
}

TEST_F(SocialServerTest, StepsThatAreNotStoredNeitherMakeNorLoseGoldAndTheirPacketsCannotBeGrabbed) {
    // Up to 31 packets of 10,000 come to 310,000, more than the usual 100,000.
    setGold(ann.uid, 10'000'000);
    FramePeer a = connect(ann, "hongbao"), b = connect(bob, "hongbao");
    // The bots send and grab too, so gold may move to them. Only the sum over all purses can stay
    // the same.
    const auto allGold = [this] {
        return run([this](standin::Context& context) {
            std::int64_t sum = context.wallets.gold(ann.uid) + context.wallets.gold(bob.uid);
            for (int bot = 0; bot < standin::Bots::kCount; ++bot)
                sum += context.wallets.gold(standin::Bots::kFirstUid + bot);
            return sum;
        });
    };
    const std::int64_t before = allGold();
    int lastId = idOf(a.ask(1005, packet(0, 3)))["redpacket_id"].asInt();
    // Asks until an answer is stored, and keeps the newest packet that has been heard of.
    const auto answered = [&](FramePeer& peer, int cmd, const Json::Value& members) {
        for (int tries = 0; tries < 20; ++tries) {
            Messages heard = peer.ask(cmd, members);
            for (const Json::Value& sent : heard.with(4006))
                lastId = std::max(lastId, sent["redpacket_id"].asInt());
            if (heard.has(4008) || heard.has(4009)) return heard;
            advance(std::chrono::seconds(1));
        }
        throw std::runtime_error("no answer");
    };
    *failEvery = 3;
    int notStored = 0, stored = 0;
    for (int send = 0; send < 30; ++send) {
        advance(std::chrono::seconds(5));
        const Messages sent = a.ask(1005, packet(0, 3));
        // Three outcomes: 4006 means stored, 4007 means refused and is not counted, and neither
        // means that the step was lost. A lost packet would have had the id after the last one
        // heard of, and grabbing it must give reason 3.
        if (sent.has(4006)) {
            ++stored;
            answered(b, 1006, idOf(sent));
        } else if (!sent.has(4007)) {
            ++notStored;
            const Messages refused = answered(b, 1006, object({{"redpacket_id", lastId + 1}}));
            EXPECT_EQ(refused.last(4009)["reason"], 3) << "packet " << lastId + 1;
        }
    }
    // With nobody online, the bots send no more.
    a.close();
    b.close();
    advance(standin::RedPackets::kLifetime);
    *failEvery = 0;
    // Gives returns that failed at expiry another chance, now that steps are stored again.
    advance(std::chrono::seconds(5));
    // Without both kinds of outcome the checks on the gold would prove nothing.
    EXPECT_GT(notStored, 0);
    EXPECT_GT(stored, 0);
    // No stake may remain, or some packet's gold would still be outside the purses.
    EXPECT_EQ(run([](standin::Context& context) {
                  return context.db.number("SELECT count(*) FROM stakes WHERE pot LIKE 'redpacket/%'");
              }),
              0);
    EXPECT_EQ(allGold(), before);
}

TEST_F(SocialServerTest, OnlyFriendsChatAndNoLineComesTwice) {
    FramePeer a = connect(ann, "chat"), b = connect(bob, "chat");
    const Json::Value line = object({{"dstuid", bob.uid}, {"msg", "你好"}});
    EXPECT_TRUE(a.ask(1003, line).has(4004));
    ann.call("FriendRequest", object({{"fuid", bob.uid}, {"gift_id", 1}}));
    const Json::Value yes =
        object({{"qid", bob.call("FriendRequestList")["fqlist"][0]["id"].asInt()}, {"status", 1}});
    // The one who asked cannot accept in the other's name, and Bob's yes counts once.
    EXPECT_FALSE(ann.call("FriendCheck", yes).ok());
    EXPECT_TRUE(bob.call("FriendCheck", yes).ok());
    EXPECT_FALSE(bob.call("FriendCheck", yes).ok());

    const int first = a.ask(1003, line).last(4003)["time"].asInt();
    // Two lines sent in a row still get rising times. Bob's read mark is such a time, so with
    // equal times the second line would count as read together with the first.
    EXPECT_GT(a.ask(1003, line).last(4003)["time"].asInt(), first);
    b.send(1007, object({{"dstuid", ann.uid}, {"time", first}}));
    EXPECT_EQ(b.ask(1006, object({{"dstuid", ann.uid}})).last(4010)["msg"].size(), 1);
    b.close();
    // The read mark outlasts the connection: after a new login the unread line is announced once.
    EXPECT_EQ(connect(bob, "chat").take().with(4005).size(), 1);
}

TEST_F(SocialServerTest, AGreetingGiftPaysATenthOrGoesBackOnce) {
    constexpr int kFlowerPrice = 1000;
    // Answers twice, to show that the second press moves no gold. The check on Ann's purse also
    // tests the round before: it is 99,000 only if the last gift went back exactly once.
    const auto askAndAnswer = [this](const char* action, int status) {
        ann.call("FriendRequest", object({{"fuid", bob.uid}, {"gift_id", 1}}));
        EXPECT_EQ(goldOf(ann.uid), kGold - kFlowerPrice);
        const int id = bob.call("FriendRequestList")["fqlist"][0]["id"].asInt();
        for (int press = 0; press < 2; ++press) bob.call(action, object({{"qid", id}, {"status", status}}));
    };
    askAndAnswer("FriendCheck", 2);
    askAndAnswer("FriendRequestDel", 0);
    // Two refusals returned the gift; this yes pays Bob a tenth, so he ends with 100,000 + 100
    // while Ann stays at 99,000.
    askAndAnswer("FriendCheck", 1);
    bob.call("FriendRequestDel", object({{"qid", -1}}));
    EXPECT_EQ(goldOf(ann.uid), kGold - kFlowerPrice);
    EXPECT_EQ(goldOf(bob.uid), kGold + kFlowerPrice / 10);
}

TEST_F(SocialServerTest, MailMovesGoldWithinTheDailyLimit) {
    configure("sendmsg_amount", 5);
    const auto send = [this](int gold) {
        return ann.call("MessageSend", object({{"tuid", std::to_string(bob.uid)}, {"money", gold}})).ret;
    };
    // A negative amount would turn the transfer round and take gold from Bob.
    EXPECT_NE(send(-1), 0);
    EXPECT_EQ(send(30'000), 0);
    // Ann still has 70,000, so it is the limit that stops the second letter, which would bring the
    // day to 60,000.
    EXPECT_EQ(send(30'000), 302);
    const Json::Value letter = object({{"mid", bob.call("MessageList")["mymsgs"][0]["mid"].asInt()}});
    // Comes before Bob's claim, so that Eve is refused for not being the addressee and not because
    // the gift is gone.
    EXPECT_FALSE(eve.call("MessageGetGift", letter).ok());
    EXPECT_TRUE(bob.call("MessageGetGift", letter).ok());
    EXPECT_EQ(goldOf(ann.uid), kGold - 30'000);
    EXPECT_EQ(goldOf(bob.uid), kGold + 30'000);
}

}  // namespace
}  // namespace support
