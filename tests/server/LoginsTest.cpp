/*
 * Checks who gets into an account and how fast: registration, sessions, signatures, the growing
 * pauses after wrong passwords, and the limits on logins left open. Answers that may come late are
 * held as futures, since the server's clock stands still until advance() moves it. Password hashes
 * are worked out by other threads in real time, so a test has to wait for those before it moves
 * the clock. The fixture makes one automatic account, on which most tests build.
 */
#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <future>
#include <optional>

#include "server/base/Crypto.h"
#include "server/hall/Logins.h"
#include "support/server/ServerTest.h"

namespace standin {
namespace {

using support::ApiClient;
using support::ApiReply;

// The two refusals are told apart by their text: the first means that the password was checked,
// the second that too many logins for the name were open.
constexpr const char* kWrong = "账户或密码错误";
constexpr const char* kTooManyWrong = "密码错误次数太多，请稍后再试";

Json::Value credentials(const std::string& user, const std::string& password) {
    return object({{"user", user}, {"password", password}});
}

/// As the client names a device, here by its IMEI.
Json::Value onDevice(const std::string& imei, Json::Value params = Json::objectValue) {
    // All fields but the imei are the same for every device, so it alone tells two of them apart.
    params["device"] = "PC";
    params["imei"] = imei;
    params["imsi"] = "460001234567890";
    params["mac"] = "02:00:00:00:00:01";
    params["channel_id"] = "cardhall0001";
    return params;
}

// Holds a client and the account it registered before the test began. It also knows how to send a
// password without waiting for the answer.
class ServerLogins : public support::ServerTest {
protected:
    ApiReply logIn() const {
        // Uses the credentials the server made up at registration, so it works only until they are
        // replaced.
        return client.call("Login", credentials(made["user"].asText(), made["password"].asText()));
    }
    /// Answered when the server gives its answer, which may be late.
    std::future<ApiReply> tryPassword(const std::string& password, std::string user = {},
                                      const std::string& device = {}) {
        if (user.empty()) user = made["user"].asText();
        // Read before the request is sent. Counted afterwards, the new request might already be
        // included, and waitForChecks() would wait for one that never comes.
        awaited_ = server().countRequests("Login") + 1;
        Json::Value params = credentials(user, password);
        if (!device.empty()) params = onDevice(device, params);
        // The thread has a client of its own, so several guesses can be open at once. The caller
        // must keep the future: one from std::async waits for its answer when it is destroyed.
        return std::async(std::launch::async,
                          [guesser = ApiClient(server()), params] { return guesser.call("Login", params); });
    }
    /// Until the last password tried has been checked, so that the clock may move.
    void waitForChecks() {
        // First the request has to reach the server, then its hash has to be finished. Were the
        // clock moved sooner, the pause would start from the later time and the answer would come
        // later than the test expects.
        while (server().countRequests("Login") < awaited_ ||
               run([](Context& context) { return context.worker.unfinished(); }) > 0)
            std::this_thread::yield();
    }

    ApiClient client{server()};
    // Declared after the client because it is initialised through it. The device's name has a
    // blank and an ampersand, which must survive the encoding of the request.
    const ApiReply made = client.callSigned("AutoRegister", object({{"device", "a b&c"}}));

private:
    std::size_t awaited_ = 0;
};

TEST_F(ServerLogins, AnAutomaticAccountOutlivesARestartAndCountsItsDays) {
    ASSERT_TRUE(made.ok());
    // 1 marks an account with made-up credentials. One registered under a name of its own has 2,
    // as a later test shows.
    EXPECT_EQ(made["status"].asInt(), 1);
    for (const char* key :
         {"money", "rmb", "coin", "huanpai", "jinbi", "fanbei4", "fanbei8", "tiren", "login_days"}) {
        EXPECT_GT(made[key].asInt(), 0) << key;
    }
    // The restart moves the time on by these hours. The same day leaves the count at 1, two days
    // in a row raise it to 2 and 3, and a gap of two days starts it again at 1.
    for (const auto& [hours, days] : {std::pair(0h, 1), {24h, 2}, {24h, 3}, {48h, 1}}) {
        restart(hours);
        const ApiReply login = logIn();
        EXPECT_EQ(login["uid"].asInt(), made["uid"].asInt());
        EXPECT_EQ(login["login_days"].asInt(), days);
        // The password is told once, at registration, and not repeated by a login.
        EXPECT_FALSE(login.data.isMember("password"));
    }
}

TEST_F(ServerLogins, RefusesWhatIsNotProven) {
    EXPECT_EQ(client.call("Login", credentials("nobody", "secret1")).ret, 301);
    EXPECT_EQ(client.call("Login", credentials("", "")).ret, 301);
    // The quotation mark must be taken as part of a name, which nobody has, so the answer is the
    // same as for "nobody".
    EXPECT_EQ(client.call("Login", credentials("' OR 1=1 --", "secret1")).ret, 301);
    EXPECT_EQ(client.call("Login", credentials(made["user"].asText(), "secret1")).ret, 302);
    // Sent without a signature, which registration needs.
    EXPECT_EQ(client.call("AutoRegister").ret, ret::kNotAuthorised);

    // A valid key, but another player's, so it proves nothing for this uid.
    client.skey = newPlayer().skey;
    client.uid = made["uid"].asInt();
    EXPECT_EQ(client.call("HeartBeat").ret, ret::kNotAuthorised);
    // Signs with a different key from the server's, so the signature does not match although the
    // parameters are fine.
    client.signingKey = "another";
    EXPECT_EQ(client.callSigned("Register", credentials("name", "secret1")).ret, ret::kNotAuthorised);
}

TEST_F(ServerLogins, TheSignatureIsMd5OfTheTrimmedParametersAndTheKey) {
    EXPECT_EQ(md5Of("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Computed over the plain JSON text followed by the key. The request below sends the same text
    // percent-encoded and with a line break at its end, which must be trimmed before the signature
    // is compared.
    const std::string signature =
        md5Of(R"({"password":"a&b #%+c","sex":2,"user":"mary"})" + client.signingKey);
    client.fetch("/api.php?action=Register&uid=0&skey=" + signature +
                 "&ver=1&param=%7B%22password%22%3A%22a%26b%20%23%25%2Bc%22%2C%22sex%22%3A2%2C%22user%22%3A%"
                 "22mary%22%7D%0A");
    // Logging in with the password as typed shows that the blank, ampersand, plus and percent
    // signs were decoded correctly.
    const ApiReply login = client.call("Login", credentials("mary", "a&b #%+c"));
    EXPECT_EQ(login["sex"].asInt(), 2);
    EXPECT_EQ(login["status"].asInt(), 2);
}

TEST_F(ServerLogins, CompletingReplacesTheCredentialsOnceAndStoresNoSecretInClear) {
    ASSERT_TRUE(client.callSigned("Register", credentials("taken", "secret1")).ok());
    client.adopt(made);
    const auto deeds = overhear<DeedDone>();
    // A name and a password that are too short, a name in use, and a name of 41 characters. These
    // failures must not use up the single chance to complete the account.
    for (const auto& bad : {credentials("abc", "secret1"), credentials("name", "short"),
                            credentials("taken", "secret1"), credentials(std::string(41, 'x'), "secret1")}) {
        EXPECT_FALSE(client.call("CompleteInfo", bad).ok());
    }
    EXPECT_EQ(client.call("CompleteInfo", credentials("张三", "hunter22")).data,
              credentials("张三", "hunter22"));
    EXPECT_FALSE(client.call("CompleteInfo", credentials("again", "hunter22")).ok());
    // Of six attempts, only the one that succeeded was announced.
    EXPECT_EQ(deeds->size(), 1);
    // The made-up name no longer exists, hence 301 and not the 302 of a wrong password.
    EXPECT_EQ(logIn().ret, 301);
    EXPECT_EQ(client.call("Login", credentials("张三", "hunter22"))["uid"].asInt(), client.uid);

    std::string stored;
    // Reads all the files in the server's folder as raw bytes. That the name is found shows that
    // the search reaches the stored data; otherwise not finding the password and the key would
    // prove nothing.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!file.is_regular_file()) continue;
        std::ifstream stream(file.path());
        stored.append(std::istreambuf_iterator<char>(stream), {});
    }
    EXPECT_NE(stored.find("张三"), std::string::npos);
    EXPECT_EQ(stored.find("hunter22"), std::string::npos);
    EXPECT_EQ(stored.find(client.skey), std::string::npos);
}

TEST_F(ServerLogins, WrongPasswordsInARowAreAnsweredEverMoreSlowlyAndTheRightOneAtOnce) {
    ApiClient other(server());
    const ApiReply otherMade = other.callSigned("AutoRegister");
    EXPECT_EQ(tryPassword("guess-0").get().desc, kWrong) << "a slip of the finger costs nothing";
    for (const auto pause : {1s, 2s, 4s, 8s}) {
        SCOPED_TRACE(pause.count());
        auto guess = tryPassword("guess-1");
        waitForChecks();
        // Stops a millisecond short of the pause. The 50 ms after that are real time, in which an
        // answer sent too early would arrive.
        advance(pause - 1ms);
        EXPECT_EQ(guess.wait_for(50ms), std::future_status::timeout);
        // The pause belongs to one account and does not hold up another one.
        EXPECT_TRUE(
            other.call("Login", credentials(otherMade["user"].asText(), otherMade["password"].asText()))
                .ok());
        advance(1ms);
        EXPECT_EQ(guess.get().desc, kWrong);
    }

    auto guess = tryPassword("guess-2");
    waitForChecks();
    // The right password is answered while the guess before it still has its pause of 16 s to
    // wait.
    EXPECT_TRUE(logIn().ok()) << "while a wrong one waits for its answer";
    EXPECT_EQ(guess.wait_for(50ms), std::future_status::timeout);
    advance(16s);
    EXPECT_EQ(guess.get().desc, kWrong);
    EXPECT_EQ(tryPassword("guess-3").get().desc, kWrong) << "the right one ended the run";
    // Since the right password ended the run, guess-3 was a first slip again and cost nothing.
    // This is the second, so it waits for 1 s and not for 32.
    guess = tryPassword("guess-4");
    waitForChecks();
    EXPECT_EQ(guess.wait_for(50ms), std::future_status::timeout);
    advance(1s);
    EXPECT_EQ(guess.get().desc, kWrong);
}

TEST_F(ServerLogins, TheOwnerGetsInWhileAnotherSendsWrongPasswordsForTheName) {
    // Enough for the longest pause: the first second, doubled nine times, is more.
    constexpr int kWrongToTheLongestPause = 11;
    // The attack lasts longer than the longest pause, so guesses from its start are answered while
    // it still goes on.
    constexpr Duration kOwnersPace = 3s, kAttack = Logins::kLongestPause + 1min;
    // The fastest keeps more logins open than the server holds for those that the account does not know.
    const struct {
        Duration pace;
        bool fillsTheLogins;
    } guessers[] = {{100ms, true}, {5s, false}, {60s, false}};
    for (const auto& [guessersPace, fillsTheLogins] : guessers) {
        SCOPED_TRACE(guessersPace.count());
        // The clock moves by the guesser's pace but by no more than 1 s: 100 ms for the first
        // guesser and 1 s for the others. Both the guesses and the owner's logins then fall
        // exactly on a step.
        const Duration step = std::min<Duration>(guessersPace, 1s);
        const ApiReply owner = client.callSigned("AutoRegister", onDevice("phone"));
        const std::string user = owner["user"].asText(), password = owner["password"].asText();
        std::vector<std::future<ApiReply>> guesses;
        std::vector<Duration> sent;
        const auto guess = [&](Duration since) {
            guesses.push_back(tryPassword("guess", user));
            // Kept in step with the guesses, so that the time of a refused one can be found by its
            // index.
            sent.push_back(since);
            waitForChecks();
        };
        // All sent at time 0, before the clock moves, to bring the account to its longest pause at
        // the start.
        for (int i = 0; i < kWrongToTheLongestPause; ++i) guess({});

        int entered = 0;
        std::vector<std::int64_t> shutOut;  // in seconds
        for (Duration since{}; since < kAttack; since += step) {
            if (since % guessersPace == Duration()) guess(since);
            if (since > Duration() && since % kOwnersPace == Duration()) {
                const ApiReply login = client.call("Login", onDevice("phone", credentials(user, password)));
                if (!login.ok())
                    shutOut.push_back(std::chrono::duration_cast<std::chrono::seconds>(since).count());
                // A refused login must not give away the uid, which then reads as 0.
                EXPECT_EQ(login["uid"].asInt(), login.ok() ? owner["uid"].asInt() : 0);
                if (login.ok() && ++entered == 1) {
                    // At the owner's first entry, no guess sent since the attack began has been
                    // answered. The owner is thus not waiting in line behind them.
                    for (std::size_t i = kWrongToTheLongestPause; i < guesses.size(); ++i)
                        EXPECT_EQ(guesses[i].wait_for(0s), std::future_status::timeout) << "guess " << i;
                }
            }
            advance(step);
        }
        EXPECT_THAT(shutOut, testing::IsEmpty()) << "from the device that made the account";
        // The owner tries every 3 s, but neither at 0 nor at the end. An attack of 60 s would give
        // the tries from 3 to 57, which is 60 / 3 - 1 = 19.
        EXPECT_EQ(entered, kAttack / kOwnersPace - 1);

        // The password is right in both cases. From a device the account does not know, it gets in
        // only while there is room among the open logins.
        const auto newDevice = client.call("Login", onDevice("tablet", credentials(user, password)));
        const auto noDevice = client.call("Login", credentials(user, password));
        if (fillsTheLogins) {
            EXPECT_EQ(newDevice.desc, kTooManyWrong);
            EXPECT_EQ(noDevice.desc, kTooManyWrong);
        } else {
            EXPECT_TRUE(newDevice.ok());
            EXPECT_TRUE(noDevice.ok());
        }
        // The owner's own slips, counted apart from the guesses.
        EXPECT_EQ(tryPassword("slip", user, "phone").get().desc, kWrong);
        // The second slip from the phone waits for 1 s, not for the long pause that the guesses
        // have reached.
        auto slip = tryPassword("slip", user, "phone");
        waitForChecks();
        advance(1s - 1ms);
        EXPECT_EQ(slip.wait_for(50ms), std::future_status::timeout);
        advance(1ms);
        EXPECT_EQ(slip.get().desc, kWrong);

        // Lets the guesses still waiting be answered. Without it, get() below would block for
        // ever, as the clock does not move by itself.
        advance(Logins::kLongestPause);
        EXPECT_EQ(guesses.front().get().desc, kWrong) << "a first slip";
        std::vector<Duration> refused;
        for (std::size_t i = 1; i < guesses.size(); ++i) {
            const std::string desc = guesses[i].get().desc;
            if (desc == kTooManyWrong) {
                refused.push_back(sent[i]);
            } else {
                EXPECT_EQ(desc, kWrong) << "guess " << i;
            }
        }
        EXPECT_EQ(refused.empty(), !fillsTheLogins);
        if (fillsTheLogins) {
            // The refusals begin within 10 s of the attack's start and go on into its last 10 s,
            // so the logins stayed full while the owner came and went.
            EXPECT_LT(refused.front(), 10s) << "full from the start";
            EXPECT_GT(refused.back(), kAttack - 10s) << "to the end";
        }
    }
}

TEST_F(ServerLogins, TheDevicesThatProvedTheAccountGetInWhileOthersKeepItsLoginsFull) {
    // Registering on the phone makes it a device that the account knows.
    ASSERT_TRUE(client.callSigned("Register", onDevice("phone", credentials("owner", "secret1"))).ok());
    const auto logInOn = [&](const std::string& device, const std::string& password = "secret1") {
        const Json::Value params = credentials("owner", password);
        return client.call("Login", device.empty() ? params : onDevice(device, params));
    };
    const auto guessUntilFull = [&] {
        std::vector<std::future<ApiReply>> guesses;
        // One more than may be open, because the first of a run can be answered at once and then
        // takes no place.
        for (int i = 0; i <= Logins::kMostOpenLogins; ++i) {
            guesses.push_back(tryPassword("guess", "owner"));
            waitForChecks();
        }
        EXPECT_EQ(logInOn("").desc, kTooManyWrong);
        // The futures are handed back so that the logins stay open. Dropped here, their
        // destructors would wait for answers that need the clock to move.
        return guesses;
    };
    const auto answer = [&](std::vector<std::future<ApiReply>>& guesses) {
        advance(Logins::kLongestPause);
        // Some are told that the password is wrong and others that too many are open, so the check
        // is only that none got in.
        for (auto& guess : guesses) EXPECT_NE(guess.get().ret, 0);
    };
    ASSERT_TRUE(logInOn("laptop").ok());
    // Sends a wrong password, so the tablet becomes no known device although the account has heard
    // from it.
    EXPECT_EQ(logInOn("tablet", "wrong1").desc, kWrong);
    auto guesses = guessUntilFull();
    EXPECT_TRUE(logInOn("phone").ok()) << "registered on it";
    EXPECT_TRUE(logInOn("laptop").ok()) << "logged in on it";
    EXPECT_EQ(logInOn("tablet").desc, kTooManyWrong) << "only a wrong password sent from it";
    EXPECT_EQ(
        client.call("Login", object({{"user", "owner"}, {"password", "secret1"}, {"device", "PC"}})).desc,
        kTooManyWrong)
        << "a device of no identity is none";
    answer(guesses);

    // The account forgets those that it has not seen for longest.
    for (int i = 0; i < Logins::kMostDevices; ++i) ASSERT_TRUE(logInOn(fmt::format("other {}", i)).ok());
    guesses = guessUntilFull();
    EXPECT_EQ(logInOn("phone").desc, kTooManyWrong);
    EXPECT_EQ(logInOn("laptop").desc, kTooManyWrong);
    // The oldest of the new devices is still remembered, so exactly the two before it were
    // dropped.
    EXPECT_TRUE(logInOn("other 0").ok());
    answer(guesses);
    EXPECT_EQ(run([](Context& context) { return context.db.number("SELECT count(*) FROM devices"); }),
              Logins::kMostDevices);
}

TEST_F(ServerLogins, TwoDevicesThatLogInAtOnceBothGetIn) {
    // Keeps the worker until both have come, on a server that has one thread for hashes.
    std::promise<void> gate;
    // The future is shared because a lambda that holds a plain one cannot be copied. The comma
    // expression waits for the gate and then gives 0 as the job's result.
    run([opened = gate.get_future().share()](Context& context) {
        context.worker.give([opened] { return (opened.wait(), 0); }, [](int) {});
    });
    auto phone = std::async(std::launch::async, [this] { return logIn(); });
    auto tablet = std::async(std::launch::async, [this] { return logIn(); });
    while (server().requests("Login").size() < 2) std::this_thread::yield();
    // Opened only when both requests have arrived, so both logins were under way before either
    // password could be checked.
    gate.set_value();
    EXPECT_TRUE(phone.get().ok());
    EXPECT_TRUE(tablet.get().ok());
}

TEST_F(ServerLogins, AHeartBeatIsAnsweredWhileRegistrationsAndLoginsWaitForTheirHashes) {
    client.adopt(made);
    const auto registration = [this](int i) {
        return ApiClient(server()).callSigned("Register", credentials(fmt::format("player{}", i), "secret1"));
    };
    // Every hashing thread does this until the gate opens.
    std::promise<void> gate;
    run([opened = gate.get_future().share()](Context& context) {
        // One blocked job for each thread, so no hash can be worked out until the gate opens.
        for (int i = 0; i < context.worker.threads(); ++i)
            context.worker.give(
                fmt::format("gate {}", i), [opened] { return (opened.wait(), 0); }, [](int) {});
    });
    constexpr int kRegistrations = 12;
    std::vector<std::future<ApiReply>> waiting;
    waiting.reserve(kRegistrations + 1);
    for (int i = 0; i < kRegistrations; ++i)
        waiting.push_back(std::async(std::launch::async, registration, i));
    waiting.push_back(std::async(std::launch::async, [this] { return logIn(); }));
    // Until all the requests have come in. Otherwise the heartbeat might be answered just because
    // the server had nothing else to do yet.
    while (server().requests("Register").size() < kRegistrations || server().requests("Login").empty())
        std::this_thread::yield();

    EXPECT_TRUE(client.call("HeartBeat").ok());
    // The one password is that of the account the fixture made, so none of the twelve
    // registrations has been completed.
    EXPECT_EQ(run([](Context& context) { return context.db.number("SELECT count(*) FROM passwords"); }), 1)
        << "a registration was there before the beat";
    for (auto& reply : waiting) EXPECT_EQ(reply.wait_for(0s), std::future_status::timeout);
    // Must come before the futures are read, as they can have no answer while the threads are
    // blocked.
    gate.set_value();
    for (auto& reply : waiting) EXPECT_TRUE(reply.get().ok());
}

/// Real hashes, as slow as they are for players, while others keep the server as busy as they can.
TEST_F(ServerLogins, APlayerWithTheRightPasswordGetsInAtOnceWhateverOthersSend) {
    options.cheapPasswordHashing = false;
    // The fixture's account has already started the server, so the option needs a new start.
    restart();
    constexpr int kLoopsOfLogins = 8, kLoopsOfRegistrations = 4, kPlayers = 6;
    std::vector<ApiReply> accounts;
    accounts.reserve(kLoopsOfLogins + kPlayers);
    // The first 8 accounts belong to the loops that log in, and the last 6 are kept for the
    // players measured below. No player shares an account with a loop.
    for (int i = 0; i < kLoopsOfLogins + kPlayers; ++i) accounts.push_back(client.callSigned("AutoRegister"));
    // Declared before the loops, so that both atomics outlive the threads that use them.
    std::atomic<bool> stopping = false;
    std::atomic<int> rounds = 0;
    std::vector<std::future<void>> loops;
    loops.reserve(kLoopsOfLogins + kLoopsOfRegistrations);
    for (int i = 0; i < kLoopsOfLogins + kLoopsOfRegistrations; ++i) {
        loops.push_back(std::async(std::launch::async, [&, i] {
            const ApiClient own(server());
            while (!stopping) {
                if (i < kLoopsOfLogins) {
                    own.call("Login",
                             credentials(accounts[i]["user"].asText(), accounts[i]["password"].asText()));
                } else {
                    own.callSigned("AutoRegister");
                }
                ++rounds;
            }
        }));
    }
    while (rounds < 2 * static_cast<int>(loops.size())) std::this_thread::yield();

    // Begins once the 12 loops have completed 24 rounds together, so the server is under load from
    // the first of these logins.
    for (int i = kLoopsOfLogins; i < kLoopsOfLogins + kPlayers; ++i) {
        const ApiReply login =
            client.call("Login", credentials(accounts[i]["user"].asText(), accounts[i]["password"].asText()));
        // A check that lets the test go on. If it returned here, the loops would never be told to
        // stop, and the futures' destructors would wait for them for ever.
        EXPECT_TRUE(login.ok()) << login.desc;
    }
    stopping = true;
    for (auto& loop : loops) loop.get();
}

TEST_F(ServerLogins, AKeyEndsOnlyOnceALaterOneIsInUse) {
    client.adopt(made);
    support::FramePeer link = connect(client, "chat");
    // Gives the account a new key, which nobody uses yet, so the old one still works after 30 s.
    const ApiReply second = logIn();
    advance(30s);
    EXPECT_TRUE(client.call("HeartBeat").ok()) << "a client that has not taken its new key yet";

    ApiClient elsewhere(server());
    // From here on the later key is taken up, and the old one ends at once: its calls are refused
    // and its chat connection is no longer online.
    elsewhere.adopt(second);
    EXPECT_EQ(client.call("HeartBeat").ret, ret::kNotAuthorised) << "a beat that was on its way";
    EXPECT_FALSE(run([&](Context& context) { return context.service("chat").isOnline(client.uid); }));
    advance(2s);
    // Two seconds later the same old key gets 505 in place of the plain refusal it got at first.
    EXPECT_EQ(client.call("HeartBeat").ret, 505);
    EXPECT_TRUE(elsewhere.call("HeartBeat").ok());
    // Connecting with the ended key brings the single message 4002 and nothing else.
    EXPECT_THAT(connect(client, "chat").take().cmds(), testing::ElementsAre(4002));
}

TEST_F(ServerLogins, ThePartnersTokenIsChecked) {
    // Asks the partner's page for an id and a token, as a device would before it logs in with
    // them.
    const auto partner = [&](const char* device) {
        return parseJson(client.fetch("/partner", compactJson(object({{"device", device}}))).body).value();
    };
    const auto enter = [&](const Json::Value& id, const Json::Value& token) {
        return client.call("PartnerLogin", object({{"puid", id}, {"ptoken", token}}));
    };
    const Json::Value one = partner("one"), other = partner("other");
    // Both halves are genuine but belong to different devices, so they do not prove each other.
    EXPECT_FALSE(enter(one["id"], other["token"]).ok());
    EXPECT_NE(partner("")["ret"], 0);

    const ApiReply first = enter(one["id"], one["token"]);
    ASSERT_TRUE(first.ok());
    // A later visit by the same device brings a token that leads to the same account, while
    // another device gets another account.
    EXPECT_EQ(enter(one["id"], partner("one")["token"])["uid"].asInt(), first["uid"].asInt());
    EXPECT_NE(enter(other["id"], other["token"])["uid"].asInt(), first["uid"].asInt());
}

TEST_F(ServerLogins, FeaturesAddToEveryKindOfLoginAndToOtherAnswers) {
    run([](Context& context) {
        // One extension under kAnyLogin has to cover both an ordinary login and a registration.
        for (const char* action : {Api::kAnyLogin, "HeartBeat"}) {
            context.api.extend(
                action, [](const Call& call, Json::Value& data) { data["seen"].append(call.account.uid); });
        }
    });
    client.adopt(made);
    for (const ApiReply& reply : {logIn(), client.callSigned("AutoRegister")}) {
        // The list has exactly one entry, so the extension ran once for each answer, and it
        // already knew the uid of the account just made.
        EXPECT_EQ(reply.data["seen"], arrayOf(std::array{reply["uid"].asInt()}));
    }
    EXPECT_EQ(client.call("HeartBeat")["seen"][0].asInt(), client.uid);
}

}  // namespace
}  // namespace standin
