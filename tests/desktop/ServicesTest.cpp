/*
 * Takes the desktop host through the partner login and the payment over real HTTP to a server that
 * runs inside the test. The host leaves its login result in the shared misc values, and the game's
 * own login then sends these to the API. Scripted answers replace the server's own where a failure
 * is needed. Toasts show what the player is told.
 */
#include <thread>

#include "BuiltInServer.h"
#include "core/MiscValue.h"
#include "engine/http/HttpClient.h"
#include "host/desktop/DesktopHost.h"
#include "net/HttpAgent.h"
#include "net/Network.h"
#include "support/StageTest.h"
#include "support/TempDir.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The partner login and the payment, against the built-in server.
class ServicesTest : public support::StageTest {
protected:
    void SetUp() override {
        config().login_setting = 1;  // a build that logs in through the partner service
        installHost<DesktopHost>(folder.path(), nullptr);
        startNetwork();
    }

    // Holds game time until no transfer is running. Game seconds pass faster than real ones, so a
    // wait could otherwise be over before its answer came.
    void advanceWorld(std::chrono::microseconds) override {
        while (httpClient().transferring() > 0) std::this_thread::yield();
    }

    /// The "data" of the game's own login with what the partner service gave.
    Json::Value logIn() {
        // The login has two stages: the partner service must first supply the id, name and token,
        // and the API exchanges them for a session. The final value() throws if the answer has no
        // data, which fails the test.
        host().login(0);
        waitUntil([] { return miscValue().plogin == MiscValue::kPartnerLoggedIn; });
        const MiscValue& partner = miscValue();
        const HttpPacket& answer =
            api().doThirdpartyLogin(partner.puid.load(), partner.pname.load(), partner.ptoken.load());
        waitUntil([&] { return !answer.isPending(); });
        return answer.data().value();
    }

    support::TempDir folder;
    // Declared after the folder because it keeps its files there. As a member it is running before
    // SetUp starts the network.
    std::unique_ptr<standin::Server> server =
        standin::startBuiltInServer(folder.path(), {.cheapPasswordHashing = true, .durable = false});
};

TEST_F(ServicesTest, TheBuiltInServerStaysOutWhenAnotherIsNamed) {
    config().api_url = "http://elsewhere/api.php?";
    // An address that is already configured wins: no server comes back and the setting stays as it
    // was.
    EXPECT_EQ(standin::startBuiltInServer(folder.path() / "other"), nullptr);
    EXPECT_EQ(config().api_url, "http://elsewhere/api.php?");
}

TEST_F(ServicesTest, APartnersPlayerPaysAndFindsHisDiamondsAtTheNextLogin) {
    const Json::Value before = logIn();
    host().pay({.uid = before["uid"].asString(),
                .product = "6 钻石",
                .amount = 6,
                .skey = before["skey"].asString()});
    step();
    EXPECT_THAT(texts(), ElementsAre(HasSubstr("已到账")));

    // Without this reset the wait in logIn would end at once on the state of the first login.
    miscValue().plogin = MiscValue::kPartnerPending;
    const Json::Value after = logIn();
    EXPECT_EQ(after["uid"], before["uid"]);
    EXPECT_GE(after["rmb"].asInt(), before["rmb"].asInt() + 6);
}

TEST_F(ServicesTest, AFailedPaymentIsNeverToldAsSuccess) {
    // A ret of 0 does not count under status 500, nor does status 200 when the body is no JSON,
    // lacks ret or has another ret.
    const std::pair<int, const char*> answers[] = {
        {500, R"({"ret":0})"}, {200, "<html>"}, {200, "{}"}, {200, R"({"ret":1})"}};
    for (const auto& [status, body] : answers) {
        server->script("/pay", status, body);
        host().pay({.uid = "1", .amount = 6});
        step();
        EXPECT_THAT(texts(), ElementsAre(HasSubstr("支付失败"))) << body;
        // Lets the toast go, so that the next case sees just its own.
        wait(4);
    }
}

TEST_F(ServicesTest, ThePartnerLoginIsTriedAgain) {
    server->script("/partner", 503, "");
    host().login(0);
    wait(1);
    EXPECT_TRUE(showsText("登录失败"));
    EXPECT_EQ(miscValue().plogin, MiscValue::kPartnerPending);

    // The host must ask again by itself within the five seconds below, since login is not called a
    // second time.
    server->unscript("/partner");
    wait(5);
    EXPECT_EQ(miscValue().plogin, MiscValue::kPartnerLoggedIn);
    EXPECT_NE(miscValue().ptoken.load(), "");
}

TEST_F(ServicesTest, OnlyAPartnerLoginBuildAsksThePartnerService) {
    server->script("/partner", 404, "");  // as any server but the built-in one
    // The setting that must stay quiet comes first, so a retry left from the other one cannot show
    // up in its turn. A turn of the inner loop takes five seconds, enough for the message to
    // vanish and come back with the next attempt.
    for (const int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        config().login_setting = setting;
        host().login(0);
        for (int retry = 0; retry < 2; ++retry) {
            wait(1);
            EXPECT_EQ(showsText("合作平台登录失败，稍后自动重试"), setting == 1) << retry;
            wait(4);
        }
        EXPECT_EQ(miscValue().plogin, MiscValue::kPartnerPending);
    }
}

}  // namespace
}  // namespace cardhall
