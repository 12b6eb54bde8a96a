/*
 * Plays whole days of a player's life against a running server: task progress and rewards, a timed
 * gift, the list of top payers, and the rules for names and odd requests. The tests sign up fresh
 * players, feed the server through API calls or events published straight to it, then read the
 * outcome from replies and balances. A restart with a step of 24 hours stands for the next day, so
 * those tests also show which state outlives the process.
 */
#include <fmt/format.h>

#include "support/server/ServerTest.h"

namespace support {
namespace {

using namespace standin;

class ProfileServerTest : public ServerTest {
protected:
    static constexpr int kBot = Bots::kFirstUid;

    static ApiReply claim(const ApiClient& player, const char* task) {
        return player.call("TaskGet", object({{"task", task}}));
    }
};

TEST_F(ProfileServerTest, TasksCountTheirOwnFeatsPayOnceAndOnlyDailyOnesStartAnew) {
    const ApiClient player = newPlayer();
    for (int hand = 0; hand < 4; ++hand) publish(HandPlayed{player.uid, 1, true, Category::Flush});
    // Four hands are not yet enough for this task, so the claim must be refused; the hand
    // published next brings its count to 5.
    EXPECT_NE(claim(player, "d_task1").ret, 0);
    publish(HandPlayed{player.uid, 3, false, Category::Pair});
    publish(PropUsed{player.uid, Item::CompareBanCard});

    const ApiReply info = player.call("TaskInfo");
    EXPECT_EQ(info["task_config"].raw().size(), 37);
    // Element 1 of a task's entry is its count. d_task1 takes in lost hands as well, 4 + 1 = 5,
    // while d_task3 stays at the four flushes that won.
    const std::pair<const char*, int> progress[] = {{"d_task1", 5},  {"d_task3", 4}, {"d_task7", 0},
                                                    {"d_task8", 1},  {"s_task5", 3}, {"s_task13", 0},
                                                    {"s_task17", 0}, {"s_task18", 1}};
    for (const auto& [task, count] : progress) EXPECT_EQ(info["task_config"][task][1].asInt(), count) << task;

    // Starting from zero makes the final balance the sum of the rewards alone. The replies are
    // ignored because a repeated or unknown claim that paid would show in that sum.
    setGold(player.uid, 0);
    for (const char* task : {"d_task1", "d_task1", "s_task18", "s_task18", "s_task99", ""})
        claim(player, task);
    EXPECT_EQ(goldOf(player.uid), 10'000);

    restart(24h);
    const ApiReply tomorrow = player.call("TaskInfo");
    EXPECT_EQ(tomorrow["d_task1"].asInt(), 0);
    EXPECT_EQ(tomorrow["s_task4"].asInt(), 1);
    // The claimed s_task18 still reads 2 a day later, whereas the daily d_task1 above is back at
    // 0.
    EXPECT_EQ(tomorrow["s_task18"].asInt(), 2);
}

TEST_F(ProfileServerTest, TheGodOfWealthGivesOnceInEachWindow) {
    const ApiClient player = newPlayer();
    const int first = player.call("CaiShenGet")["caishenno"].asInt();
    EXPECT_NE(player.call("CaiShenGet").ret, 0);
    // The number in the reply counts from 1 and the list from 0, hence the minus one.
    EXPECT_EQ(player.call("TaskInfo")["caishen_config"][first - 1]["tag"].asInt(), 2);
    restart(24h);
    // A whole day later the clock stands in the same window, so the gift is open again under the
    // same number.
    EXPECT_EQ(player.call("CaiShenGet")["caishenno"].asInt(), first);
}

TEST_F(ProfileServerTest, TheTopPayerIsListedAndRebatedOnceOnTheNextDay) {
    const ApiClient player = newPlayer();
    player.pay(500);
    player.pay(500);
    // Read after both payments, so that diamonds they brought themselves are in the baseline and
    // the later difference is the rebate alone.
    const int diamonds = countOf(player.uid, Item::Diamonds);
    advance(5min);
    // Time that passes on the day of the payments must not bring the rebate early.
    EXPECT_EQ(countOf(player.uid, Item::Diamonds), diamonds);
    restart(24h);
    advance(5min);
    // The rebate matches both payments together, 500 + 500; given twice, it would add 2000.
    EXPECT_EQ(countOf(player.uid, Item::Diamonds), diamonds + 1000);

    const ApiReply list = player.call("RankList");
    ASSERT_EQ(list["ranks"].size(), 200);
    EXPECT_EQ(list["ranks"][100]["uid"].asInt(), player.uid);
    EXPECT_EQ(list["ranks"][100]["amount"].asInt(), 1000);
    // Rows on either side of the player's must carry amounts too, so a list padded with zeros
    // there would fail.
    for (const int row : {49, 199}) EXPECT_GT(list["ranks"][row]["amount"].asInt(), 0);
}

TEST_F(ProfileServerTest, ANameMayNotPassForAnothersOrForTheSystems) {
    const ApiClient player = newPlayer(), other = newPlayer(), sunny = newPlayer();
    ASSERT_TRUE(other.call("ModifyInfo", object({{"name", "张三"}})).ok());
    run([&](Context& context) {
        // Written straight into the account so that the stored name holds a variation selector.
        // The cases without it, or with the text variant U+FE0E, must still count as the same
        // name.
        context.accounts.update(sunny.uid, [](Account& account) { account.name = "☀\ufe0f阳光"; });
    });
    const std::string taken = "该昵称已被使用", hidden = "昵称不能含有看不见的字符";
    // Pairs a requested name with the refusal text or, when it is accepted, with the name as
    // stored. Outer spaces are trimmed before the checks: "李四  " becomes "李四", and "x " is too
    // short. Joiners and selectors pass inside a real emoji sequence but not beside ordinary
    // characters. The order matters, since accepted names really rename the player: the last case
    // shows the way back to one's own default name.
    const std::pair<std::string, std::string> cases[] = {
        {"张三 ", taken},
        {" 张三", taken},
        {"\u3000张三\u00a0", taken},
        {"张\u200b三", hidden},
        {"张三\u200d", hidden},
        {"\u202e三张", hidden},
        {"\u200f张三", hidden},
        {"\u2066张三\u2069", hidden},
        {"张三\n", hidden},
        {"张\r\n三", hidden},
        {std::string("张三\0", 7), hidden},
        {"张\u00a0三", hidden},
        {"\ufeff张三", hidden},
        {"张三\ufe0f", hidden},
        {"\xc0\xa0张三", hidden},
        {"系统\ufffc", hidden},
        {fmt::format("玩家{}\ufffc", other.uid), hidden},
        {"小明918\ufffc", hidden},
        {"\ufb37小明", hidden},
        {"小\ufb3d明", hidden},
        {"小明\ufb3f", hidden},
        {"\ufb42\ufb45", hidden},
        {"\u200d👩💻", hidden},
        {"👩💻\u200d", hidden},
        {"张\u200d三", hidden},
        {"1\ufe0f号", hidden},
        {"\ufe0f阳光", hidden},
        {"☀阳光", taken},
        {"☀\ufe0e阳光", taken},
        {"系统", "该昵称不能使用"},
        {" 萌萌哒系统 ", "该昵称不能使用"},
        {fmt::format("玩家{}", other.uid), taken},
        {fmt::format("玩家0{}", player.uid), taken},
        {"玩家１２３", taken},
        {"x ", "昵称长度不符合要求"},
        {"李四  ", "李四"},
        {"张 三", "张 三"},
        {"玩家们", "玩家们"},
        {"小王🙂", "小王🙂"},
        {"❤\ufe0f小可爱", "❤\ufe0f小可爱"},
        {"1\ufe0f\u20e3号", "1\ufe0f\u20e3号"},
        {"👩\u200d💻", "👩\u200d💻"},
        {"❤\ufe0f\u200d🔥", "❤\ufe0f\u200d🔥"},
        {"👨🏻\u200d💻程序员", "👨🏻\u200d💻程序员"},
        {fmt::format("玩家{}", player.uid), fmt::format("玩家{}", player.uid)},
    };
    for (const auto& [name, outcome] : cases) {
        const ApiReply reply = player.call("ModifyInfo", object({{"name", name}, {"sex", 1}}));
        // Success and refusal share one column, so the reply decides which text is compared.
        EXPECT_EQ(reply.ok() ? reply["name"].asText() : reply.desc, outcome) << name;
        EXPECT_THAT(reply.ret, testing::AnyOf(0, 312)) << name;
    }
}

TEST_F(ProfileServerTest, ANewAccountNeverTakesADefaultNameThatAPlayerHasChosen) {
    const ApiClient squatter = newPlayer();
    // Uids are handed out in sequence, which the assertion on the late account confirms before its
    // name is examined.
    const int next = squatter.uid + 1;
    // What an older server let a player do.
    run([&](Context& context) {
        context.accounts.update(squatter.uid,
                                [&](Account& account) { account.name = fmt::format("玩家{} ", next); });
    });
    const ApiClient late = newPlayer();
    ASSERT_EQ(late.uid, next);
    // The squatter's name ends in a space and still counts as the default one, so the newcomer
    // gets the suffix -2.
    EXPECT_EQ(run([&](Context& context) { return context.accounts.get(late.uid).name; }),
              fmt::format("玩家{}-2", next));
}

TEST_F(ProfileServerTest, RefusesWhatTheClientWouldNotAsk) {
    struct Case {
        const char* action;
        Json::Value params;
        int ret;
    };
    const ApiClient player = newPlayer();
    setGold(player.uid, 999);
    setCount(player.uid, Item::Diamonds, 0);
    for (const Case& each : {
             // A request that succeeds, with the uid sent as a string, so that the refusals below
             // are not merely a server refusing everything.
             Case{"PlayerInfo", object({{"fuid", "10200"}}), 0},
             {"PlayerInfo", object({{"fuid", 5}}), 302},
             {"PlayerGift", object({{"puid", player.uid}, {"gift_id", 1}}), 303},
             {"PlayerGift", object({{"puid", kBot}, {"gift_id", 3}}), 304},
             {"PlayerGift", object({{"puid", kBot}, {"gift_id", 1}}), 305},
             {"PlayerGift", object({{"puid", kBot}, {"gift_id", 7}}), 400},
             {"PlayerMotoringSend", object({{"tuid", "10001"}, {"motoring_id", 1}}), 400},
             {"PlayerMotoringSend", object({{"tuid", "10001"}, {"motoring_id", 0}}), 400},
             {"MotoringChoose", object({{"mid", 10}}), 301},
             {"ModifyInfo", object({{"name", "x"}}), 312},
             {"ModifyInfo", object({{"name", "xy"}, {"ps", std::string(61, 'x')}}), 313},
             {"Feedback", object({{"content", std::string(201, 'x')}}), 400},
         }) {
        EXPECT_EQ(player.call(each.action, each.params).ret, each.ret) << each.action << each.params;
    }
    // None of the requests above may have cost the player gold, whatever code it returned.
    EXPECT_EQ(goldOf(player.uid), 999);
}

}  // namespace
}  // namespace support
