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

    AccountSwitchTest() {
        const ApiClient client(server());
        const Json::Value credentials =
            standin::object({{"user", second_.user}, {"password", second_.password}});
        EXPECT_TRUE(client.callSigned("Register", credentials).ok());
        secondUid_ = client.call("Login", credentials)["uid"].asInt();
        server().run(
            [this](standin::Context& context) { context.wallets.set(secondUid_, Item::Gold, kSecondsGold); });
    }

    /// From the profile to the login form, and in as the second account.
    void switchAccounts() {
        openFromLobby(Lobby::Tag::Profile);
        act("user-change01.png");
        ASSERT_TRUE(find<Login>());
        fill(0, second_.user);
        fill(1, second_.password);
        press("user-login01.png");
    }

    const Account second_{"second", "secret1"};
    int secondUid_ = 0;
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

}  // namespace
}  // namespace support
