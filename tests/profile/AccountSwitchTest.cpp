#include "login/AccountStore.h"
#include "login/Login.h"
#include "profile/ProfileFixture.h"
#include "support/server/ApiClient.h"

namespace support {
namespace {

/// A player who switches to a second account from the profile while the first one's answers are on their way.
class AccountSwitchTest : public ProfileFixture {
protected:
    static constexpr int kSecondsGold = 55'555;

    AccountSwitchTest() : secondUid_(registered(second_)) {
        server().run(
            [this](standin::Context& context) { context.wallets.set(secondUid_, Item::Gold, kSecondsGold); });
    }

    int registered(const Account& account) {
        const ApiClient client(server());
        const Json::Value credentials =
            standin::object({{"user", account.user}, {"password", account.password}});
        EXPECT_TRUE(client.callSigned("Register", credentials).ok());
        return client.call("Login", credentials)["uid"].asInt();
    }

    /// From the profile to the login form, and in as the second account.
    void switchAccounts(const Account& account) {
        openFromLobby(Lobby::Tag::Profile);
        logInFromProfile(account);
    }
    void switchAccounts() { switchAccounts(second_); }
    void logInFromProfile(const Account& account) {
        act("user-change01.png");
        ASSERT_TRUE(find<Login>());
        fill(0, account.user);
        fill(1, account.password);
        press("user-login01.png");
    }

    const Account second_{"second", "secret1"};
    const int secondUid_;
};

TEST_F(AccountSwitchTest, NoBeatOrExchangeOfTheFirstAccountReachesTheSecondsWallet) {
    waitUntil([] { return model().msg_number >= 0; }, 11);
    give(Item::Gold, 1'000'000);
    QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
    slide();
    give(Item::Diamonds, 10'000);
    server().hold("ExchangeMoney");
    press("quick-buy01.png");
    back();  // the exchange goes on without the dialog
    slide();
    server().hold("Login");
    switchAccounts();
    waitUntil([this] { return server().heldAnswers() == 2; }, 1);
    // A beat of the first account, sent while the login is on its way and answered before it, is taken.
    const std::size_t beats = server().requests("HeartBeat").size();
    waitUntil([&] { return server().requests("HeartBeat").size() > beats; }, 11);
    wait(1.1f);
    ASSERT_EQ(model().money, owned(Item::Gold));
    server().release("Login");
    waitFor<Lobby>(2);
    ASSERT_EQ(model().uid, secondUid_);
    EXPECT_EQ(model().money, kSecondsGold);
    EXPECT_EQ(model().msg_number, -1) << "unknown until the second account's first beat";

    toasts().clear();
    server().release("ExchangeMoney");
    wait(1);
    shot("switched-account-wallet.png");
    EXPECT_THAT(toasts(), testing::IsEmpty());
    EXPECT_EQ(model().money, kSecondsGold);
    EXPECT_EQ(model().rmb, owned(Item::Diamonds));
    waitUntil([] { return model().msg_number >= 0; }, 11);
    EXPECT_EQ(model().money, owned(Item::Gold));
}

TEST_F(AccountSwitchTest, LettersAskedForByTheFirstAccountAreNeverShownToTheSecond) {
    server().run([this](standin::Context& context) {
        context.events.publish(standin::MailWanted{model().uid, "旧账号的信", "", {{Item::Gold, 5'000}}});
        context.events.publish(standin::MailWanted{secondUid_, "新账号的信", "", {}});
    });
    server().hold("MessageList");
    act("lobby-email01.png");
    back();  // on a slow network, before the letters have come
    slide();
    switchAccounts();
    waitFor<Lobby>(2);

    act("lobby-email01.png");
    server().releaseOldest("MessageList");  // the first account's list, while the second's is on its way
    wait(0.5f);
    EXPECT_FALSE(showsText("旧账号的信"));
    server().release("MessageList");
    wait(0.5f);
    shot("switched-account-letters.png");
    EXPECT_TRUE(showsText("新账号的信"));
    EXPECT_FALSE(showsText("旧账号的信"));
}

TEST_F(AccountSwitchTest, ALoginLeftOnItsWayIsNotTakenByTheNext) {
    const Account third{"third", "secret3"};
    const int thirdUid = registered(third);
    server().hold("Login");
    switchAccounts();  // on a slow network
    waitUntil([this] { return server().heldAnswers() == 1; }, 1);
    back();  // the spinner takes touches, not keys
    slide();
    ASSERT_FALSE(find<Login>());
    logInFromProfile(third);
    waitUntil([this] { return server().heldAnswers() == 2; }, 1);

    server().releaseOldest("Login");  // the second account's, late
    wait(0.5f);
    EXPECT_FALSE(find<Lobby>());
    server().release("Login");
    waitFor<Lobby>(2);
    shot("abandoned-login.png");
    EXPECT_EQ(model().uid, thirdUid);
    EXPECT_EQ(model().user, third.user);
    EXPECT_EQ(loadAccount().account.value().user, third.user);
    EXPECT_EQ(model().money, owned(Item::Gold));
}

TEST_F(AccountSwitchTest, TheFirstAccountsQuickPurchaseEndsWithItAndNeverTakesTheSecondsAnswer) {
    give(Item::Diamonds, 10'000);
    QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
    slide();
    server().hold("ExchangeMoney");
    press("quick-buy01.png");
    back();  // the exchange goes on without the dialog
    slide();
    switchAccounts();
    waitFor<Lobby>(2);
    ASSERT_EQ(model().uid, secondUid_);

    give(Item::Diamonds, 10'000);
    toasts().clear();
    QuickBuy::startQuickBuy(QuickBuy::Tab::Gold);
    slide();
    press("quick-buy01.png");
    ASSERT_EQ(server().heldAnswers(), 2);
    server().release("ExchangeMoney");
    wait(1);
    EXPECT_THAT(toasts(), testing::Contains("钻石兑换金币成功").Times(1));
    EXPECT_EQ(model().rmb, owned(Item::Diamonds));
    EXPECT_EQ(model().money, owned(Item::Gold));
}

}  // namespace
}  // namespace support
