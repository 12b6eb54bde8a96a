/*
 * Tests a landlord card table by standing in for its host. Bench collects the table's answers,
 * holds back the robot request that is waiting, and keeps a clock that moves only when the table
 * pauses. A test sends requests through Bench to the table, and the answers arrive through
 * callbacks during that same call, so they can be checked at once. The helpers that move a seat
 * take its uid from the newest answer, so they work only while that answer asks for a move.
 */
#include "net/localtable/Table.h"

#include <deque>
#include <set>

#include "net/localtable/Notation.h"

namespace cardhall::localtable {
namespace {

using testing::ElementsAre;

// The test itself moves the seat of kMe; a hand with kAutomatic runs to its end on robot requests
// alone.
constexpr int kMe = 500, kAutomatic = 50;

/// A table whose robots move only when the test lets them, so that it can also move in their place.
struct Bench : TableHost {
    explicit Bench(int uid = kMe, std::time_t start = 0, TableRules rules = {})
        : uid(uid), time(start), table(*this, rules) {
        // Joining is part of construction, so answers[0] and answers[1] already hold its replies
        // when a test begins.
        send(Cmd::Join, {{"uid", uid}});
    }

    void answer(std::string text) override { answers.push_back(parseJson(text).value()); }
    void request(std::string text) override {
        robotMove = std::move(text);
        // The pauses are copied as they stand now: handle() cleared them before the current
        // request, so these are the waits between that request and this one.
        thoughts.emplace_back(static_cast<Cmd>(parseJson(robotMove).value()["cmd"].asInt()), pauses);
    }
    std::time_t now() override { return time; }
    void pause(std::chrono::seconds length) override {
        // Nothing really waits; the pause just moves the clock that now() reads.
        time += length.count();
        pauses.push_back(static_cast<int>(length.count()));
    }
    void seedRandom(std::uint32_t seed) override { generator.seed(seed); }
    int random(int low, int high) override { return std::uniform_int_distribution(low, high)(generator); }
    std::string playerName() override { return "我"; }
    int playerMoney() override { return money; }
    void savePlayerMoney(int gold) override { money = gold; }

    void send(Cmd cmd, Members members = {}) { handle(Jpacket(cmd, members).value); }
    void ready(int goodCards = 0) { send(Cmd::Ready, {{"uid", uid}, {"good_card", goodCards}}); }
    // The move is taken out before it is handled, because handling it may store the next robot's
    // request in the same string. Clearing it afterwards would lose that request and stall the
    // game.
    void moveRobot() { handle(parseJson(std::exchange(robotMove, {})).value()); }
    void handle(JsonView request) {
        pauses.clear();
        table.handle(request);
    }

    /// These move for whoever was asked last.
    void say(Cmd cmd, std::initializer_list<int> actions) {
        // The uid is read anew for each action, since every accepted move passes the question to
        // another seat.
        for (const int action : actions) send(cmd, {{"uid", last("uid")}, {"action", action}});
    }
    void play(const Json::Value& codes, int type = CARD_TYPE_ONE) {
        // The action is echoed from the question, so the same helper both leads and follows.
        send(Cmd::Play,
             {{"uid", last("uid")}, {"action", last("action")}, {"cards", codes}, {"card_type", type}});
    }
    void pass() { play(toJson({}), CARD_TYPE_ERROR); }

    /// The player takes the landlord's seat for a bid of 3; returns his hand.
    HoleCards becomeLandlord() {
        while (last("uid") != uid) say(Cmd::Bid, {kDecline});
        // A 3 ends the bidding at once, so what follows is either the robbing or the start of
        // play.
        say(Cmd::Bid, {3});
        while (lastCmd() == Cmd::AskRob) say(Cmd::Rob, {kDecline});
        // Each seat gets a Dealt answer, and the player's is the latest because he has the last
        // seat. The cards in comms join his hand only when play begins.
        Cards hand = cardsIn(latest(Cmd::Dealt)["holes"]);
        append(hand, cardsIn(latest(Cmd::PlayBegins)["comms"]));
        return handOf(hand);
    }

    static Cards cardsIn(JsonView codes) { return toCards(codes.asInts()); }
    int last(const char* key) const { return answers.back()[key].asInt(); }
    Cmd lastCmd() const { return static_cast<Cmd>(last("cmd")); }
    std::vector<JsonView> all(Cmd cmd) const {
        std::vector<JsonView> found;
        for (const JsonView each : answers) {
            if (each["cmd"].asInt() == static_cast<int>(cmd)) found.push_back(each);
        }
        return found;
    }
    JsonView latest(Cmd cmd) const {
        const std::vector<JsonView> found = all(cmd);
        return found.empty() ? JsonView() : found.back();
    }

    int uid, money = 50000;
    std::time_t time;
    std::mt19937 generator;
    // A deque, because push_back leaves references to its elements valid, while a growing vector
    // would move them.
    std::deque<Json::Value> answers;
    // Empty when no robot is waiting to move; the loops that play whole hands stop on that.
    std::string robotMove;
    std::vector<int> pauses;  ///< in seconds, while the table handled the last request
    /// Each robot request, with the pauses that the table made while handling the request before it.
    std::vector<std::pair<Cmd, std::vector<int>>> thoughts;
    // Declared last, so that the fields its callbacks use are built before it and destroyed after
    // it.
    Table table;
};

TEST(LandlordTable, ThePlayerSitsDownAfterTwoReadyRobots) {
    Bench bench;
    EXPECT_EQ(toCompactJson(bench.answers[0]), R"({"cmd":4001,"seatid":2,"tid":1,"uid":500,"vid":1,"zid":1})"
                                               "\n");
    const Json::Value players = bench.answers[1]["players"];
    EXPECT_EQ(players[0]["ready"], 1);
    EXPECT_EQ(players[1]["money"], 100000);
    EXPECT_NE(players[0]["name"], players[1]["name"]);
    EXPECT_EQ(
        toCompactJson(players[2]),
        R"({"birthday":"1986/09/10","coin":5,"cooldou":0,"exp":12345,"level":1,"money":50000,"name":"我",)"
        R"("pcount":1,"ready":0,"rtime":1,"seatid":2,"sex":1,"total_board":10,"total_win":10,"uid":500,)"
        R"("vtime":0,"zone":"beijing"})"
        "\n");

    // Joining again with the same uid must change nothing: the seats come back exactly as they
    // were.
    bench.send(Cmd::Join, {{"uid", kMe}});
    EXPECT_EQ(bench.answers.back()["players"], players);
}

TEST(LandlordTable, RequestsThatDoNotFitGetNoAnswer) {
    Bench bench;
    const auto expectIgnored = [&](Cmd cmd, int uid, int action, int type = 1) {
        const std::size_t before = bench.answers.size();
        bench.send(cmd, {{"uid", uid}, {"action", action}, {"card_type", type}});
        EXPECT_EQ(bench.answers.size(), before) << static_cast<int>(cmd) << ' ' << uid << ' ' << action;
    };
    expectIgnored(Cmd::Join, 501, 0);
    expectIgnored(Cmd::Ready, 501, 0);
    expectIgnored(Cmd::Bid, kMe, 3);
    bench.ready();
    const int asked = bench.last("uid");
    expectIgnored(Cmd::Ready, kMe, 0);
    expectIgnored(Cmd::Bid, asked, 0);
    // Picks a uid that is certainly not the one asked, whichever seat the bidding opened with.
    expectIgnored(Cmd::Bid, asked == 2 ? 3 : 2, 3);
    expectIgnored(Cmd::Rob, asked, kRob);
    bench.becomeLandlord();
    expectIgnored(Cmd::Play, 501, kLead);
    expectIgnored(Cmd::Play, kMe, kFollow);
    expectIgnored(Cmd::Play, kMe, kLead, CARD_TYPE_ERROR);
    bench.send(Cmd::Logout);
    expectIgnored(Cmd::Play, kMe, kLead);
    expectIgnored(Cmd::Ready, kMe, 0);

    // The same Join was ignored above while the seat was taken; the logout has freed it.
    bench.send(Cmd::Join, {{"uid", 501}});
    EXPECT_EQ(bench.latest(Cmd::Joined)["uid"].asInt(), 501);
}

TEST(LandlordTable, BiddingAndRobbingFindTheLandlord) {
    const struct {
        int table_type;
        std::vector<int> bids, robs;
        int landlord;  ///< counted from the first bidder
        // Starts from the highest bid and doubles with each 4 in robs: a bid of 3 with robs {4, 4,
        // 5} gives 3 * 2 * 2 = 12.
        int ratio;
    } cases[] = {
        {0, {1, 2, 5}, {}, 1, 2},        {1, {5, 1, 5}, {}, 1, 1},   {1, {3}, {5, 5}, 0, 3},
        {1, {3}, {4, 4, 5}, 2, 12},      {1, {3}, {4, 5, 4}, 0, 12}, {1, {5, 1, 2}, {5, 5}, 2, 2},
        {1, {5, 1, 2}, {5, 4, 5}, 1, 4},  // the robbing opens at the seat that declined
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Bench bench(kMe, 0, {.table_type = each.table_type});
        bench.ready();
        const int first = bench.last("seatid");
        for (const int bid : each.bids) bench.say(Cmd::Bid, {bid});
        for (const int rob : each.robs) bench.say(Cmd::Rob, {rob});
        // Equal counts show that each rob was asked for and that no further seat was asked.
        EXPECT_EQ(bench.all(Cmd::AskRob).size(), each.robs.size());
        EXPECT_EQ(bench.lastCmd(), Cmd::Turn);
        EXPECT_EQ(bench.last("seatid"), (first + each.landlord) % kSeats);
        EXPECT_EQ(bench.latest(Cmd::PlayBegins)["ratio"].asInt(), each.ratio);
    }
}

TEST(LandlordTable, NoBidMeansANewDealButNotForEver) {
    Bench bench;
    bench.ready();
    int deals = 0;
    // The bound is one above the expected count, so a table that deals for ever fails with 2001
    // instead of hanging.
    for (; bench.lastCmd() == Cmd::AskBid && deals <= 2000; ++deals) {
        // Keeps only the question that say() needs. This also drops the old Dealt answers, so the
        // count at the end covers the last deal alone.
        bench.answers.erase(bench.answers.begin(), bench.answers.end() - 1);
        bench.say(Cmd::Bid, {kDecline, kDecline, kDecline});
    }
    EXPECT_EQ(deals, 2000);
    bench.ready();
    EXPECT_EQ(bench.all(Cmd::Dealt).size(), kSeats);
}

TEST(LandlordTable, CardsNotHeldRepeatedOrMalformedCountAsAPass) {
    Bench bench;
    bench.ready();
    const int held = bench.becomeLandlord().copy_cards()[0].value;
    // The first Dealt answer belongs to another seat, so the player cannot hold this card. Further
    // down, held + 256 would become held again if it were cut to eight bits.
    const int foreign = bench.all(Cmd::Dealt)[0]["holes"][0].asInt();
    for (const std::string& codes :
         {fmt::format("[{}]", foreign), fmt::format("[{0},{0}]", held), fmt::format("[{}]", held + 256),
          fmt::format("[{},\"x\"]", held), std::string("[-1]"), std::string("[]"), std::string("7")}) {
        SCOPED_TRACE(codes);
        bench.play(parseJson(codes).value());
        EXPECT_FALSE(bench.latest(Cmd::HasPlayed).has("cards"));
        for (int robot = 0; robot < 2; ++robot) {  // with nothing to beat, they pass
            bench.moveRobot();
            EXPECT_THAT(bench.latest(Cmd::HasPlayed)["cards"].asInts(), ElementsAre(0));
        }
        // Two robot passes bring the lead back to the player, so each bad list starts from the
        // same position.
        ASSERT_EQ(std::pair(bench.last("uid"), bench.last("action")), std::pair(kMe, kLead));
    }
    bench.play(toJson({Card(held)}));
    // 19 is the landlord's 20 cards less this one, so none of the bad plays took a card from him.
    EXPECT_EQ(bench.latest(Cmd::HasPlayed)["card_nums"].asInt(), 19);
}

TEST(LandlordTable, ABombDoublesTheStakeAndASpringTriplesIt) {
    Bench bench;
    bench.ready(1);
    HoleCards hand = bench.becomeLandlord();
    const Cards quads = CardStatistics(hand.copy_cards()).card4;
    ASSERT_FALSE(quads.empty());
    const Cards bomb(quads.begin(), quads.begin() + 4);
    bench.play(toJson(bomb));
    // This hand is the test's own copy and must be kept in step with the one at the table.
    hand.remove(bomb);
    bench.money = 20000;  // changed elsewhere during the hand
    // The test passes in the robots' place, since a single card played by either would spoil the
    // spring. The loop relies on get_one_little_card() taking the card out of the hand.
    while (const std::optional<int> code = hand.get_one_little_card()) {
        bench.pass();
        bench.pass();
        bench.play(toJson({Card(*code)}));
    }
    const JsonView end = bench.latest(Cmd::HandOver);
    // The bid of 3, doubled by the bomb and tripled by the spring, makes 18.
    EXPECT_EQ(end["ratio"].asInt(), 3 * 2 * 3);
    for (const char* key : {"win_type", "bomb", "spring"}) EXPECT_EQ(end[key].asInt(), 1) << key;
    EXPECT_EQ(end["players"][0]["money"].asInt(), 100000 - 3600);
    EXPECT_FALSE(end["players"][2].has("holes"));
    // The winnings are added to the 20000 set during the hand, not to the 50000 he sat down with.
    // Two losses of 3600 make 7200, of which he receives nine tenths, 6480.
    EXPECT_EQ(bench.money, 20000 + 6480);

    bench.ready();
    EXPECT_EQ(bench.lastCmd(), Cmd::AskBid);
}

TEST(LandlordTable, EveryGameOfRobotsEndsWithAllCardsAccountedFor) {
    Deck deck;
    deck.fill();
    std::multiset<int> whole;
    while (!deck.empty()) whole.insert(deck.pop()->value);
    ASSERT_EQ(whole.size(), kDeckSize);

    for (int seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        // The generator starts alike in every Bench, so the start time is what sets one game apart
        // from another, besides the good_card flag.
        Bench bench(kAutomatic, seed * 1000);
        bench.ready(seed % 2);
        for (int moves = 0; !bench.robotMove.empty() && moves < 500; ++moves) bench.moveRobot();
        ASSERT_EQ(bench.all(Cmd::HandOver).size(), 1);

        std::multiset<int> seen;
        const auto see = [&](JsonView codes) {
            for (const int code : codes.asInts()) seen.insert(code);
        };
        for (const JsonView play : bench.all(Cmd::HasPlayed)) {
            ASSERT_TRUE(play.has("cards")) << "a robot made an invalid play";
            // A pass carries the card list [0], which would otherwise be counted as a card.
            if (play["card_type"].asInt() != CARD_TYPE_ERROR) see(play["cards"]);
        }
        // The cards left in the losers' hands complete the deck; as multisets are compared, both a
        // lost and a doubled card show.
        for (const JsonView player : bench.latest(Cmd::HandOver)["players"]) see(player["holes"]);
        ASSERT_EQ(seen, whole);
    }
}

TEST(LandlordTable, RobotsThinkBeforeTheyPlayButBidAndRobAtOnce) {
    std::set<Cmd> seen;
    for (std::time_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Bench bench(kAutomatic, seed * 1000);
        bench.ready();
        for (int moves = 0; !bench.robotMove.empty() && moves < 500; ++moves) bench.moveRobot();
        for (const auto& [cmd, pauses] : bench.thoughts) {
            seen.insert(cmd);
            if (cmd != Cmd::Play) {
                EXPECT_THAT(pauses, testing::IsEmpty()) << static_cast<int>(cmd);
                continue;
            }
            ASSERT_THAT(pauses, testing::SizeIs(testing::AnyOf(1, 2)));
            EXPECT_THAT(pauses.back(), testing::AllOf(testing::Ge(1), testing::Le(3)));
            if (pauses.size() == 2) {
                EXPECT_EQ(pauses.front(), 2) << "the pause before the first turn";
            }
        }
    }
    // Without this, the checks above would pass even if no robot had ever been asked to rob. The
    // set sorts by command value, hence the fixed order.
    EXPECT_THAT(seen, ElementsAre(Cmd::Bid, Cmd::Rob, Cmd::Play));
}

}  // namespace
}  // namespace cardhall::localtable
