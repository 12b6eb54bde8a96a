/*
 * Calls the wallets, transactions and bots directly inside the server, without a connection. The
 * wallet tests start from 1000 gold and 10 diamonds, and the fixture's helpers each enter the
 * server once through run. Stakes leave the wallet for a named pot and stay open until settle or a
 * restart.
 */
#include "support/server/ServerTest.h"

namespace standin {
namespace {

class ServerWallets : public support::ServerTest {
protected:
    ServerWallets() {
        setGold(uid, 1000);
        setCount(uid, Item::Diamonds, 10);
    }
    bool change(const std::vector<Amount>& amounts) {
        return run([&](Context& context) { return context.wallets.change(uid, amounts); });
    }
    bool stake(const char* pot, std::int64_t gold) {
        return run([&](Context& context) { return context.wallets.stake(uid, pot, gold); });
    }
    // Gives the gold really paid out, which can be less than payout.
    int settle(const char* pot, std::int64_t payout) {
        return run([&](Context& context) { return context.wallets.settle(uid, pot, payout); });
    }

    int uid = newPlayer().uid;
};

TEST_F(ServerWallets, AChangeIsWholeOrNothing) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Each entry breaks one rule: a second item that is short by one, a total one above the limit,
    // two amounts affordable singly but not as 1200 together, the ends of the 64-bit range, and
    // 2^32, which would shrink to 0 in 32 bits.
    const std::vector<std::vector<Amount>> refused{{{Item::Gold, 500}, {Item::Diamonds, -11}},
                                                   {{Item::Diamonds, -1}, {Item::Gold, kLargestAmount - 999}},
                                                   {{Item::Gold, -600}, {Item::Gold, -600}},
                                                   {{Item::Gold, Limits::max()}},
                                                   {{Item::Gold, Limits::min()}},
                                                   {{Item::Gold, 1LL << 32}}};
    for (const auto& amounts : refused) EXPECT_FALSE(change(amounts));
    EXPECT_EQ(goldOf(uid), 1000);

    // Spending exactly 10 diamonds also shows that the refused changes took none.
    EXPECT_TRUE(change({{Item::Diamonds, -10}, {Item::Gold, kLargestAmount - 1000}}));
    EXPECT_EQ(goldOf(uid), kLargestAmount);
    EXPECT_EQ(countOf(uid, Item::Diamonds), 0);

    uid = 7;
    EXPECT_FALSE(change({{Item::Gold, 1}}));
}

TEST_F(ServerWallets, OpenStakesComeBackOnceAfterARestart) {
    EXPECT_FALSE(stake("a", 1001));
    EXPECT_FALSE(stake("a", -5));
    EXPECT_TRUE(stake("a", 100) && stake("a", 200) && stake("b", 50) && stake("lost", 400));
    settle("lost", 0);
    // 1000 - 100 - 200 - 50 - 400. The restart returns the 350 in pots a and b, but nothing for
    // the pot settled at 0, and a second restart finds nothing open.
    EXPECT_EQ(goldOf(uid), 250);
    restart();
    EXPECT_EQ(goldOf(uid), 600);
    restart();
    EXPECT_EQ(goldOf(uid), 600);
}

TEST_F(ServerWallets, StakesKeepTheirRoomAndWinningsStopAtTheLimit) {
    ASSERT_TRUE(stake("a", 300) && stake("b", 700));
    EXPECT_FALSE(change({{Item::Gold, kLargestAmount - 999}}));
    // The 700 still staked in b counts towards the limit, so a can pay only up to that room and b
    // then comes back in full.
    EXPECT_EQ(settle("a", 3 * kLargestAmount), kLargestAmount - 700);
    EXPECT_EQ(settle("b", 700), 700);
}

TEST_F(ServerWallets, TransactionsNest) {
    run([&](Context& context) {
        const auto add = [&](int gold, bool keep, const Task& inside) {
            Transaction transaction(context.db);
            context.wallets.award(uid, Item::Gold, gold);
            inside();
            if (keep) transaction.commit();
        };
        add(1, true, [&] { add(20, false, [] {}); });
        // The inner commit does not outlive the outer transaction: 4000 is undone along with 300,
        // and only the 1 from the line before stays.
        add(300, false, [&] { add(4000, true, [] {}); });
    });
    EXPECT_EQ(goldOf(uid), 1001);
}

using ServerBots = support::ServerTest;

TEST_F(ServerBots, HaveNamesOfTheirOwnAndAreHiredOneAtATime) {
    run([](Context& context) {
        std::set<std::string> names;
        std::vector<int> hired;
        while (const auto uid = context.bots.hire(5'000'000, 9'000'000)) {
            EXPECT_THAT(context.wallets.gold(*uid),
                        testing::AllOf(testing::Ge(5'000'000), testing::Le(9'000'000)));
            hired.push_back(*uid);
        }
        for (int i = 0; i < Bots::kCount; ++i) names.insert(context.accounts.get(Bots::kFirstUid + i).name);
        EXPECT_EQ(names.size(), Bots::kCount);
        EXPECT_EQ(std::set(hired.begin(), hired.end()).size(), hired.size());
        context.bots.release(hired.at(0));
        EXPECT_EQ(context.bots.hire(1), hired.at(0));
    });
}

}  // namespace
}  // namespace standin
