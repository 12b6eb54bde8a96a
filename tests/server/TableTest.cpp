/*
 * Plays hands at the server's tables through a FramePeer and compares the messages that come back
 * with the gold in the wallets. A test sends a command, lets time pass with advance and then reads
 * what the peer has received. sitDown must run before anything that uses peer, seat or rival,
 * because it fills all three. Bots hold the other places, and botsAlways makes their moves
 * predictable.
 */
#include "server/table/Tables.h"
#include "support/server/ServerTest.h"

namespace support {
namespace {

using namespace standin;
using namespace standin::table;
using testing::ElementsAre;

struct TableTest : ServerTest {
    // Swaps the house's botMove for one that gives the same action whatever the situation. The
    // inner lambda copies action, since it is called long after this method has returned.
    void botsAlways(Action action) {
        run([action](Context& context) {
            context.feature<Tables>().house().botMove = [action](const Situation&, Random&) {
                return Move{action};
            };
        });
    }

    /// Lets time pass until that message has come, and gives it.
    Json::Value await(FramePeer& peer, Command command,
                      const std::function<bool(const Json::Value&)>& wanted = {}) {
        // Looks before it lets time pass, so a message already waiting costs none. 6000 steps of
        // 100 ms give up after ten minutes of table time.
        for (int tenths = 0; tenths < 6000; ++tenths) {
            for (const Json::Value& message : peer.take().with(command)) {
                if (!wanted || wanted(message)) return message;
            }
            advance(100ms);
        }
        // Throwing ends the test here; a null value handed back instead would only fail later, in
        // some comparison of its fields.
        throw std::runtime_error("no message " + std::to_string(command));
    }

    // Turns of other seats are announced with kTurn too, hence the check against seat.
    Json::Value awaitTurn() {
        return await(*peer, kTurn, [this](const Json::Value& turn) { return turn["seatid"] == seat; });
    }

    Messages act(Action action, Json::Value members = object()) {
        members["action"] = static_cast<int>(action);
        return peer->ask(kBet, members);
    }

    void sitDown() {
        peer.emplace(connect(player, "table0"));
        const Messages first = peer->take();
        ASSERT_THAT(first.cmds(), ElementsAre(4000, kSnapshot));
        seat = first.last(kSnapshot)["seatid"].asInt();
        // Walks upward from the player's own place and wraps at kSeatCount until it meets a taken
        // one. From seat 1, with 2 empty and 3 taken, rival becomes 3.
        rival = (seat + 1) % kSeatCount;
        const auto isTaken = [&](int place) {
            const Json::Value players = first.last(kSnapshot)["players"];
            return std::any_of(players.begin(), players.end(),
                               [&](const auto& each) { return each["seatid"] == place; });
        };
        while (!isTaken(rival)) rival = (rival + 1) % kSeatCount;
    }

    // Gold that moves between the player and the bots cancels out in this sum, so a change in it
    // is gold that left or entered the table. A second person's wallet is not counted.
    std::int64_t allGold() {
        return run([this](Context& context) {
            std::int64_t sum = context.wallets.gold(player.uid);
            for (int bot = 0; bot < Bots::kCount; ++bot) sum += context.wallets.gold(Bots::kFirstUid + bot);
            return sum;
        });
    }

    ApiClient player = newPlayer();
    std::optional<FramePeer> peer;
    int seat = 0;
    int rival = 0;  ///< the next to be dealt to
};

TEST_F(TableTest, OverManyHandsOnlyTheRakeLeavesTheTableAndBotsUseEveryMove) {
    sitDown();
    std::set<int> botActions;
    for (int hand = 0; hand < 25; ++hand) {
        const std::int64_t before = allGold();
        peer->send(kReady);
        std::optional<Json::Value> end;
        while (!end) {
            advance(500ms);
            for (const Json::Value& message : peer->take().all) {
                if (message["cmd"] == kHandEnded) end = message;
                if (message["cmd"] == kActed && message["seatid"] != seat)
                    botActions.insert(message["action"].asInt());
                if (message["cmd"] != kTurn || message["seatid"] != seat) continue;
                // Calling up to round 5 keeps the hand open for the bots; folding from round 6 on
                // ends the player's part in it.
                const Action action = message["cur_round"].asInt() < 6 ? Action::Call : Action::Fold;
                peer->send(kBet, object({{"action", static_cast<int>(action)}}));
            }
        }
        // What left the wallets is the pot less what the winners got: their own bets back, and
        // win_bet. With total_bet 1000, a winner's bet of 400 and win_bet 570, that is 1000 - 400
        // - 570 = 30. Rows whose win is 0 add nothing.
        int winnersStake = 0;
        for (const Json::Value& row : (*end)["players"])
            winnersStake += row["win"].asInt() * row["bet"].asInt();
        ASSERT_EQ(before - allGold(), (*end)["total_bet"].asInt() - winnersStake - (*end)["win_bet"].asInt());
        await(*peer, kNextHand);
    }
    // The set is sorted and free of repeats, so this asks for each of the five codes at least once
    // and for no other.
    EXPECT_THAT(botActions, ElementsAre(2001, 2002, 2003, 2004, 2005));
    EXPECT_TRUE(player.call("PlayNReward").ok());
    EXPECT_FALSE(player.call("PlayNReward").ok());
}

TEST_F(TableTest, StepsThatAreNotStoredLeaveTheTableAsItWasAndItsHandsGoOn) {
    sitDown();
    for (int hand = 0; hand < 12; ++hand) {
        const std::int64_t before = allGold();
        *failEvery = 3;
        std::optional<Json::Value> end;
        // Stops after 1000 half seconds, so a hand that got stuck fails at the check of end below
        // instead of looping on.
        for (int tick = 0; tick < 1000 && !end; ++tick) {
            peer->send(kReady);  // until one is stored
            advance(500ms);
            for (const Json::Value& message : peer->take().all) {
                if (message["cmd"] == kHandEnded) end = message;
                if (message["cmd"] != kTurn || message["seatid"] != seat) continue;
                const Action action = message["cur_round"].asInt() < 4 ? Action::Call : Action::Fold;
                peer->send(kBet, object({{"action", static_cast<int>(action)}}));
            }
        }
        *failEvery = 0;
        ASSERT_TRUE(end) << "hand " << hand;
        int winnersStake = 0;
        for (const Json::Value& row : (*end)["players"])
            winnersStake += row["win"].asInt() * row["bet"].asInt();
        ASSERT_EQ(before - allGold(), (*end)["total_bet"].asInt() - winnersStake - (*end)["win_bet"].asInt())
            << "hand " << hand;
        // A row left here would be a stake still open after its hand, which a restart would pay
        // back a second time.
        EXPECT_EQ(run([](Context& context) { return context.db.number("SELECT count(*) FROM stakes"); }), 0);
    }
}

TEST_F(TableTest, MovesOutsideTheRulesAreRefusedAndATiedCompareLosesForTheAsker) {
    botsAlways(Action::Call);
    run([](Context& context) { context.dealer.rig("table", {0x01, 0x1d, 0x29, 0x11, 0x2d, 0x39}); });
    sitDown();
    peer->send(kReady);
    awaitTurn();
    const int gold = goldOf(player.uid);
    const std::pair<Action, Json::Value> refused[] = {
        {Action::Raise, object({{"raise_bet", 100}})},
        {Action::Raise, object({{"raise_bet", 250}})},
        {Action::Raise, object({{"raise_bet", -300}})},
        {Action::Compare, object({{"target_seatid", rival}})},
        {Action::AllIn, object({{"allin_bet", 1}})},
        {Action::AnswerAllIn, object()},
        {static_cast<Action>(7), object()},
    };
    // Each refusal is followed by a fresh kTurn, so the turn stays with the player and the next
    // entry can be tried at once. Compare is refused on this first turn but accepted after two
    // calls further down.
    for (const auto& [action, members] : refused)
        EXPECT_THAT(act(action, members).cmds(), ElementsAre(kBetRefused, kTurn));
    EXPECT_EQ(goldOf(player.uid), gold);

    EXPECT_THAT(act(Action::Look).cmds(), ElementsAre(kLooked, kTurn));
    EXPECT_EQ(act(Action::Call).last(kActed)["money"], gold - 200);
    EXPECT_TRUE(act(Action::Call).has(kBetRefused)) << "out of turn";
    awaitTurn();
    act(Action::Call);
    awaitTurn();
    // This refusal does not use up the turn either, so the valid compare follows without
    // awaitTurn.
    EXPECT_TRUE(act(Action::Compare, object({{"target_seatid", 9}})).has(kBetRefused));
    EXPECT_EQ(act(Action::Compare, object({{"target_seatid", rival}})).last(kActed)["target_status"], 0);

    EXPECT_EQ(await(*peer, kHandEnded)["cur_round"], kMaxRound) << "the callers are made to end it";
}

TEST_F(TableTest, ASilentPlayerIsFoldedAndThenRemovedForIdling) {
    sitDown();
    peer->send(kReady);
    awaitTurn();
    advance(kTurnLimit);
    EXPECT_EQ(peer->take().last(kActed)["action"], static_cast<int>(Action::Fold));
    EXPECT_EQ(await(*peer, kLeft, [this](const Json::Value& left) { return left["seatid"] == seat; })["type"],
              2);
}

TEST_F(TableTest, TwoPeopleMeetAndALoginReturnsToAHandButOtherwiseChangesTable) {
    botsAlways(Action::Call);
    sitDown();
    const ApiClient second = newPlayer();
    FramePeer other = connect(second, "table0");
    EXPECT_EQ(peer->take().last(kSatDown)["uid"], second.uid);
    EXPECT_EQ(other.take().last(kSnapshot)["players"].size(), 5u);

    peer->send(kReady);
    awaitTurn();
    const Json::Value cards = act(Action::Look).last(kLooked)["holes"];
    EXPECT_FALSE(other.take().last(kActed).isMember("holes"));
    peer->close();
    const Json::Value again = connect(player, "table0").take().last(kSnapshot);
    EXPECT_EQ(again["seatid"], seat);
    // Only the player's own cards may be in the snapshot; for the other seats the field has to be
    // null.
    for (const Json::Value& each : again["players"])
        EXPECT_EQ(each["holes"], each["seatid"] == seat ? cards : Json::Value());

    EXPECT_EQ(connect(second, "table0").take().last(kSnapshot)["players"].size(), 4u)
        << "three bots and no one else";
}

TEST_F(TableTest, StakesComeBackAfterAKillAndThePoorAreNotSeated) {
    const int gold = goldOf(player.uid);
    sitDown();
    peer->send(kReady);
    awaitTurn();
    act(Action::Raise, object({{"raise_bet", 1000}}));
    // The raise of 1000 and 100 more are staked by now. The hand is never finished, so after
    // restart the whole 1100 has to come back.
    EXPECT_EQ(goldOf(player.uid), gold - 1100);
    peer.reset();
    restart();
    EXPECT_EQ(goldOf(player.uid), gold);
    EXPECT_THAT(connect(player, "table3").take().cmds(), ElementsAre(4002));
}

}  // namespace
}  // namespace support
