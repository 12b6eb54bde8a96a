#include <fmt/format.h>

#include <fstream>
#include <future>

#include "server/base/Crypto.h"
#include "server/hall/Logins.h"
#include "support/server/ServerTest.h"

namespace standin {
namespace {

using support::ApiClient;
using support::ApiReply;

Json::Value credentials(const std::string& user, const std::string& password) {
    return object({{"user", user}, {"password", password}});
}

class ServerLogins : public support::ServerTest {
protected:
    ApiReply logIn() const {
        return client.call("Login", credentials(made["user"].asText(), made["password"].asText()));
    }

    ApiClient client{server()};
    const ApiReply made = client.callSigned("AutoRegister", object({{"device", "a b&c"}}));
};

TEST_F(ServerLogins, AnAutomaticAccountOutlivesARestartAndCountsItsDays) {
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made["status"].asInt(), 1);
    for (const char* key :
         {"money", "rmb", "coin", "huanpai", "jinbi", "fanbei4", "fanbei8", "tiren", "login_days"}) {
        EXPECT_GT(made[key].asInt(), 0) << key;
    }
    for (const auto& [hours, days] : {std::pair(0h, 1), {24h, 2}, {24h, 3}, {48h, 1}}) {
        restart(hours);
        const ApiReply login = logIn();
        EXPECT_EQ(login["uid"].asInt(), made["uid"].asInt());
        EXPECT_EQ(login["login_days"].asInt(), days);
        EXPECT_FALSE(login.data.isMember("password"));
    }
}

TEST_F(ServerLogins, RefusesWhatIsNotProven) {
    EXPECT_EQ(client.call("Login", credentials("nobody", "secret1")).ret, 301);
    EXPECT_EQ(client.call("Login", credentials("", "")).ret, 301);
    EXPECT_EQ(client.call("Login", credentials("' OR 1=1 --", "secret1")).ret, 301);
    EXPECT_EQ(client.call("Login", credentials(made["user"].asText(), "secret1")).ret, 302);
    EXPECT_EQ(client.call("AutoRegister").ret, ret::kNotAuthorised);

    client.skey = newPlayer().skey;
    client.uid = made["uid"].asInt();
    EXPECT_EQ(client.call("HeartBeat").ret, ret::kNotAuthorised);
    client.signingKey = "another";
    EXPECT_EQ(client.callSigned("Register", credentials("name", "secret1")).ret, ret::kNotAuthorised);
}

TEST_F(ServerLogins, TheSignatureIsMd5OfTheTrimmedParametersAndTheKey) {
    EXPECT_EQ(md5Of("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string signature =
        md5Of(R"({"password":"a&b #%+c","sex":2,"user":"mary"})" + client.signingKey);
    client.fetch("/api.php?action=Register&uid=0&skey=" + signature +
                 "&ver=1&param=%7B%22password%22%3A%22a%26b%20%23%25%2Bc%22%2C%22sex%22%3A2%2C%22user%22%3A%"
                 "22mary%22%7D%0A");
    const ApiReply login = client.call("Login", credentials("mary", "a&b #%+c"));
    EXPECT_EQ(login["sex"].asInt(), 2);
    EXPECT_EQ(login["status"].asInt(), 2);
}

TEST_F(ServerLogins, CompletingReplacesTheCredentialsOnceAndStoresNoSecretInClear) {
    ASSERT_TRUE(client.callSigned("Register", credentials("taken", "secret1")).ok());
    client.adopt(made);
    const auto deeds = overhear<DeedDone>();
    for (const auto& bad : {credentials("abc", "secret1"), credentials("name", "short"),
                            credentials("taken", "secret1"), credentials(std::string(41, 'x'), "secret1")}) {
        EXPECT_FALSE(client.call("CompleteInfo", bad).ok());
    }
    EXPECT_EQ(client.call("CompleteInfo", credentials("张三", "hunter22")).data,
              credentials("张三", "hunter22"));
    EXPECT_FALSE(client.call("CompleteInfo", credentials("again", "hunter22")).ok());
    EXPECT_EQ(deeds->size(), 1);
    EXPECT_EQ(logIn().ret, 301);
    EXPECT_EQ(client.call("Login", credentials("张三", "hunter22"))["uid"].asInt(), client.uid);

    std::string stored;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!file.is_regular_file()) continue;
        std::ifstream stream(file.path());
        stored.append(std::istreambuf_iterator<char>(stream), {});
    }
    EXPECT_NE(stored.find("张三"), std::string::npos);
    EXPECT_EQ(stored.find("hunter22"), std::string::npos);
    EXPECT_EQ(stored.find(client.skey), std::string::npos);
}

TEST_F(ServerLogins, WrongPasswordsInARowAreCheckedEverMoreSlowlyAndHoldNobodyElse) {
    const std::string wrong = "账户或密码错误", later = "密码错误次数太多，请稍后再试";
    const auto tryPassword = [&](const std::string& password) {
        return client.call("Login", credentials(made["user"].asText(), password)).desc;
    };
    ApiClient other(server());
    const ApiReply otherMade = other.callSigned("AutoRegister");
    EXPECT_EQ(tryPassword("guess-0"), wrong);
    for (const auto pause : {1s, 2s, 4s, 8s}) {
        SCOPED_TRACE(pause.count());
        EXPECT_EQ(tryPassword("guess-1"), wrong);
        advance(pause - 1ms);
        EXPECT_EQ(tryPassword(made["password"].asText()), later);
        EXPECT_TRUE(
            other.call("Login", credentials(otherMade["user"].asText(), otherMade["password"].asText()))
                .ok());
        advance(1ms);
    }
    EXPECT_TRUE(logIn().ok());
    EXPECT_EQ(tryPassword("guess-2"), wrong);
    EXPECT_EQ(tryPassword("guess-3"), wrong);
}

TEST_F(ServerLogins, AHeartBeatIsAnsweredWhileRegistrationsAndLoginsWaitForTheirHashes) {
    client.adopt(made);
    const auto registration = [this](int i) {
        return ApiClient(server()).callSigned("Register", credentials(fmt::format("player{}", i), "secret1"));
    };
    // The worker does this until the gate opens, and it counts as one of the hashes that may wait.
    std::promise<void> gate;
    run([opened = gate.get_future().share()](Context& context) {
        context.worker.give([opened] { return (opened.wait(), 0); }, [](int) {});
    });
    std::vector<std::future<ApiReply>> waiting;
    for (int i = 2; i < Logins::kMostWaitingForHashes; ++i)
        waiting.push_back(std::async(std::launch::async, registration, i));
    waiting.push_back(std::async(std::launch::async, [this] { return logIn(); }));
    while (server().requests("Register").size() < waiting.size() - 1 || server().requests("Login").empty())
        std::this_thread::yield();

    EXPECT_EQ(registration(0).desc, "服务器繁忙，请稍后再试");
    EXPECT_TRUE(client.call("HeartBeat").ok());
    EXPECT_EQ(run([](Context& context) { return context.db.number("SELECT count(*) FROM passwords"); }), 1)
        << "a registration was there before the beat";
    for (auto& reply : waiting) EXPECT_EQ(reply.wait_for(0s), std::future_status::timeout);
    gate.set_value();
    for (auto& reply : waiting) EXPECT_TRUE(reply.get().ok());
    EXPECT_TRUE(registration(0).ok());
}

TEST_F(ServerLogins, AKeyEndsOnlyOnceALaterOneIsInUse) {
    client.adopt(made);
    support::FramePeer link = connect(client, "chat");
    const ApiReply second = logIn();
    advance(30s);
    EXPECT_TRUE(client.call("HeartBeat").ok()) << "a client that has not taken its new key yet";

    ApiClient elsewhere(server());
    elsewhere.adopt(second);
    EXPECT_EQ(client.call("HeartBeat").ret, ret::kNotAuthorised) << "a beat that was on its way";
    EXPECT_FALSE(run([&](Context& context) { return context.service("chat").isOnline(client.uid); }));
    advance(2s);
    EXPECT_EQ(client.call("HeartBeat").ret, 505);
    EXPECT_TRUE(elsewhere.call("HeartBeat").ok());
    EXPECT_THAT(connect(client, "chat").take().cmds(), testing::ElementsAre(4002));
}

TEST_F(ServerLogins, ThePartnersTokenIsChecked) {
    const auto partner = [&](const char* device) {
        return parseJson(client.fetch("/partner", compactJson(object({{"device", device}}))).body).value();
    };
    const auto enter = [&](const Json::Value& id, const Json::Value& token) {
        return client.call("PartnerLogin", object({{"puid", id}, {"ptoken", token}}));
    };
    const Json::Value one = partner("one"), other = partner("other");
    EXPECT_FALSE(enter(one["id"], other["token"]).ok());
    EXPECT_NE(partner("")["ret"], 0);

    const ApiReply first = enter(one["id"], one["token"]);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(enter(one["id"], partner("one")["token"])["uid"].asInt(), first["uid"].asInt());
    EXPECT_NE(enter(other["id"], other["token"])["uid"].asInt(), first["uid"].asInt());
}

TEST_F(ServerLogins, FeaturesAddToEveryKindOfLoginAndToOtherAnswers) {
    run([](Context& context) {
        for (const char* action : {Api::kAnyLogin, "HeartBeat"}) {
            context.api.extend(
                action, [](const Call& call, Json::Value& data) { data["seen"].append(call.account.uid); });
        }
    });
    client.adopt(made);
    for (const ApiReply& reply : {logIn(), client.callSigned("AutoRegister")}) {
        EXPECT_EQ(reply.data["seen"], arrayOf(std::array{reply["uid"].asInt()}));
    }
    EXPECT_EQ(client.call("HeartBeat")["seen"][0].asInt(), client.uid);
}

}  // namespace
}  // namespace standin
