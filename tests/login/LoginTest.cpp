/*
 * Follows a player from the start of the game to the lobby, and out of it again, with accounts
 * kept in device folders and on the test server. launch begins a start whose obstacles a test
 * meets by itself, while signIn and signInOn lead through to a signed-in player. Tests about
 * timing hold an answer on the server, change something and then release it. To learn whether an
 * account survived, they start again on the same device and compare the uid.
 */
#include "login/Login.h"

#include "core/Config.h"
#include "core/MiscValue.h"
#include "engine/base/Files.h"
#include "engine/http/HttpClient.h"
#include "lobby/Lobby.h"
#include "login/AutoLogin.h"
#include "login/ConflictNotices.h"
#include "login/PreAutoLogin.h"
#include "login/Register.h"
#include "login/Splash.h"
#include "support/GameTest.h"
#include "support/Obstacles.h"
#include "support/server/ApiClient.h"

namespace support {
namespace {

using standin::object;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct LoginTest : GameTest {
    // The question must have slid in before its button can be pressed, and the second slide lets
    // the screen settle before the next check.
    void answer(const char* button) {
        slide();
        press(button);
        slide();
    }

    // The fields are found by their placeholder texts, so both must still be empty. Tests that log
    // in repeatedly show a new screen each time for this reason.
    void fillIn(std::string_view user, std::string_view password) {
        step();
        pressText("请输入账户");
        type(user);
        pressText("请输入密码");
        type(password);
        enter();
    }

    /// What the device keeps under names that begin so.
    std::vector<std::string> filesNamed(std::string_view start, int device) const {
        std::vector<std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(deviceFolder(device))) {
            // A file that can't be read still adds an entry, so that it fails a comparison instead
            // of going unnoticed.
            if (entry.path().filename().string().starts_with(start))
                contents.push_back(readFile(entry.path()).value_or("(unreadable)"));
        }
        return contents;
    }

    // Starts one level above the server's folder, so that what lies beside it is searched too.
    std::string everythingOnDisk() const {
        std::string bytes;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(serverFolder().parent_path())) {
            if (entry.is_regular_file()) bytes += readFile(entry.path()).value_or("");
        }
        return bytes;
    }
};

TEST_F(LoginTest, TheFirstStartRegistersTheNextLogsInAndNoSecretIsWrittenInClear) {
    std::string log;
    setLogSink([&](LogLevel, std::string_view line) { log += line; });
    setLogLevel(LogLevel::Debug);
    launch();
    wait(1.3f);
    shot("auto-login.png");
    waitFor<Lobby>(0.5f);
    const int uid = model().uid;
    // The first start only registered. This second one on the same device sends the Login request
    // from which the password is taken below.
    signInOn(1);
    setLogLevel(LogLevel::Warning);
    // The sink writes to a local string and has to be removed before the test ends.
    setLogSink({});

    EXPECT_EQ(model().uid, uid);
    ASSERT_EQ(server().requests("Login").size(), 1u);
    const std::string password = server().requests("Login")[0].params["password"].asString();
    EXPECT_EQ(everythingOnDisk().find(password), std::string::npos);
    EXPECT_THAT(log, Not(HasSubstr(password)));
    EXPECT_THAT(log, Not(HasSubstr(model().skey)));

    useDevice(2);
    // An account file with the password in plain text, put on a device that has none yet.
    const Json::Value oldFile =
        object({{"user", server().requests("Login")[0].params["user"]}, {"password", password}});
    fakeHost().putStringToFile(".qolmex", toStyledJson(oldFile));
    signIn();
    EXPECT_EQ(model().uid, uid) << "a clear password in an old file still works";
}

TEST_F(LoginTest, AStoredAccountThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    signIn();
    const int uid = model().uid;
    const struct {
        const char* file;
        Obstacle obstacle;
        const char* wrong;
    } cases[] = {
        {".qolmex", Obstacle::Folder, "这里是一个文件夹，不是文件"},
        {".qolmex", Obstacle::Socket, "这里不是普通文件，而是管道、设备或套接字"},
        {".qolmex", Obstacle::Pipe, "这里不是普通文件，而是管道、设备或套接字"},
        {".qolmex", Obstacle::EndlessDevice, "这里不是普通文件，而是管道、设备或套接字"},
        {".qolmex", Obstacle::Huge, "它大得异常，不是游戏写下的文件"},
        {".qolmexKey", Obstacle::Folder, "这里是一个文件夹，不是文件"},
        {".qolmexKey", Obstacle::Pipe, "这里不是普通文件，而是管道、设备或套接字"},
    };
    for (const auto& [name, obstacle, wrong] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", name, wrong));
        useDevice();
        // The real file is set aside, not deleted, so that the same account can come back once the
        // obstacle is gone.
        const std::filesystem::path file = deviceFolder() / name, kept = deviceFolder() / "kept";
        std::filesystem::rename(file, kept);
        // Remembered to show later that the game has neither replaced nor removed the obstacle.
        const auto type = place(obstacle, file);
        const std::size_t logins = server().requests("Login").size();
        launch();
        const std::string problem =
            fmt::format("无法读取账号文件 {}：{}。为保护您的账号，游戏没有改动它。", file.string(), wrong);
        waitForText(problem, 3);
        slide();
        shot("unreadable-account.png");
        answer("common-retry01.png");
        wait(1);
        EXPECT_TRUE(showsText(problem)) << "the retry finds it as it was";
        EXPECT_EQ(server().requests("Login").size(), logins);
        // The one registration is that of the sign-in at the top: an unreadable account must not
        // lead to a new one.
        EXPECT_EQ(server().requests("AutoRegister").size(), 1u);
        // symlink_status looks at the entry itself and doesn't follow a link.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);

        // With the file back in its place, the retry leads to the old account without another
        // launch.
        std::filesystem::remove(file);
        std::filesystem::rename(kept, file);
        answer("common-retry01.png");
        waitFor<Lobby>(3);
        EXPECT_EQ(model().uid, uid);
    }
}

TEST_F(LoginTest, ADamagedAccountIsKeptAsideBeforeANewOneIsMade) {
    const struct {
        const char* file;
        std::string damage;
    } cases[] = {
        {".qolmex", R"({"user": "a)"},
        {".qolmex", "[1]"},
        {".qolmex", ""},
        {".qolmexKey", std::string(64, 'a')},  // a key, but not the one that protects the password
        {".qolmexKey", "zz"},
    };
    int device = 0;
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(damage);
        // Each case gets a device of its own, so that the files set aside by one don't count in
        // the next.
        signInOn(++device);
        const int uid = model().uid;
        const std::string account = readFile(deviceFolder(device) / ".qolmex").value();
        ASSERT_TRUE(replaceFile(deviceFolder(device) / name, damage));
        // If the key was damaged, the account file itself is whole but its password can't be
        // recovered, so it is set aside unchanged. The string_view makes this a comparison of
        // texts, not of pointers.
        const std::string damagedAccount = name == std::string_view(".qolmex") ? damage : account;

        signInOn(device);
        const int newUid = model().uid;
        EXPECT_NE(newUid, uid);
        EXPECT_THAT(toasts(), testing::Contains(HasSubstr("账号文件已损坏，已另存为 .qolmex.damaged-")));
        // A third start finds the new account sound. The exact match below also shows that nothing
        // was set aside a second time.
        signInOn(device);
        EXPECT_EQ(model().uid, newUid) << "the new account is stored";
        EXPECT_THAT(filesNamed(".qolmex.damaged-", device), ElementsAre(damagedAccount));
        const std::vector<std::string> keptKeys = filesNamed(".qolmexKey.damaged-", device);
        // Only a text that is no key at all is kept. The 64 letters have the form of a key, so
        // that file is not set aside.
        EXPECT_EQ(keptKeys, damage == "zz" ? std::vector<std::string>{"zz"} : std::vector<std::string>{});
    }
}

TEST_F(LoginTest, AnAccountThatCannotBeStoredIsToldAndStoredOnceItCanBe) {
    const struct {
        const char* file;
        const char* how;    // what the player is told, after the file's path
        bool completing;    // the new password of a completed account, else a new account
        bool full = false;  // the disk, else a folder in the file's place
    } cases[] = {
        {".qolmex", "这里是一个文件夹，不是文件。请把这个文件夹移走，游戏随即自动保存", false},
        {".qolmexKey", "这里是一个文件夹，不是文件。请把这个文件夹移走，游戏随即自动保存", false},
        {".qolmex", "这里是一个文件夹，不是文件。请把这个文件夹移走，游戏随即自动保存", true},
        {".qolmex", "存储空间已满。请清理出一些存储空间，游戏随即自动保存", false, true},
    };
    int device = 0;
    for (const auto& [name, how, completing, full] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", name, completing));
        // The device is counted up here, and the rest of the round uses the same number.
        const std::filesystem::path file = deviceFolder(++device) / name;
        const std::string told = fmt::format("账号无法保存到本机：{} {}", file.string(), how);
        useDevice(device);
        const char* action = completing ? "CompleteInfo" : "AutoRegister";
        if (completing) {
            signIn();
            director().show<Register>();
            // The number keeps the names apart, because the server remembers the accounts of
            // earlier cases.
            fillIn("完善者" + std::to_string(device), "secret-1");
        }
        // Holding the answer leaves time to place the obstacle after the request has gone out but
        // before there is a new account to store. It has to come before the press or launch that
        // asks.
        server().hold(action);
        const std::size_t asked = server().requests(action).size();
        completing ? press("user-modify01.png") : launch();
        // Waits until the request has arrived, for at most 30 * 0.1 = 3 seconds.
        for (int tries = 0; tries < 30 && server().requests(action).size() == asked; ++tries) wait(0.1f);
        // Optional so that the space can be freed in the middle of the round, by the reset below.
        std::optional<FullDisk> disk;
        if (full) {
            ASSERT_TRUE(replaceFile(deviceFolder(device) / "limit", std::string(64, 'x')));  // a key fits
            disk.emplace(deviceFolder(device) / "limit");
        } else {
            // Removing does nothing if the file isn't there yet, as on a first start; the folder
            // then takes its name.
            std::filesystem::remove(file);
            std::filesystem::create_directory(file);
        }
        server().release(action);
        if (completing) {
            waitForText("完善账号成功", 2);
        } else {
            waitFor<Lobby>(3);
        }
        const int uid = model().uid;
        EXPECT_THAT(toasts(), testing::Contains(HasSubstr(told)));
        wait(3);
        // The waiting gives the game time to try again, and further failures must not repeat the
        // toast.
        EXPECT_THAT(toasts(), testing::Contains(HasSubstr(told)).Times(1)) << "told once";
        EXPECT_EQ(std::filesystem::is_directory(file), !full) << "nothing is moved away unasked";

        // Once the obstacle is gone the game stores the account by itself: no button is pressed
        // before the toast is checked.
        disk.reset();
        if (!full) std::filesystem::remove(file);
        wait(3);
        EXPECT_EQ(lastToast(), "账号已保存到本机");
        signInOn(device);
        EXPECT_EQ(model().uid, uid);
        // One registration for each case so far, such as 3 after the third. A start that had lost
        // its account would have added another.
        EXPECT_EQ(server().requests("AutoRegister").size(), static_cast<std::size_t>(device));
    }
}

TEST_F(LoginTest, DraftsThatAGameEndedDuringAWriteLeftAreRemovedAtTheNextStart) {
    signIn();
    const std::filesystem::path chats = deviceFolder() / "chats" / std::to_string(model().uid);
    useDevice();
    const auto now = std::filesystem::file_time_type::clock::now();
    // Writes a small file and sets its time, because the game tells old drafts from new ones by
    // it.
    const auto leave = [&](const std::filesystem::path& file, std::filesystem::file_time_type when) {
        ASSERT_TRUE(replaceFile(file, "{"));
        std::filesystem::last_write_time(file, when);
    };
    // Each name ends in a dot and six letters or digits, in whatever folder of the device it lies.
    // Those kept below lack that ending, though .qolmex.long-name begins like a draft.
    const std::filesystem::path left[] = {chats / "10001.json.Ab12Cd", deviceFolder() / ".qolmex.x1Y2z3",
                                          deviceFolder() / "settings.000000",
                                          deviceFolder() / "avatars/7.mypng.QQ11ww"};
    for (const auto& file : left) leave(file, now - std::chrono::hours(1));
    const std::filesystem::path kept[] = {chats / "10001.json", deviceFolder() / "notes.txt",
                                          deviceFolder() / ".qolmex.long-name"};
    for (const auto& file : kept) leave(file, now - std::chrono::hours(1));
    const std::filesystem::path newer = chats / "10002.json.Zz99zz";  // another game's, which began later
    leave(newer, now + std::chrono::hours(1));

    launch();
    // Checked without any wait: the drafts are gone by the time launch returns.
    for (const auto& file : left) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(newer));
}

TEST_F(LoginTest, EachObstacleAsksToRetryAndTheRetryGetsIn) {
    const struct {
        const char* action;
        Json::Value answer;  // null for HTTP 500
        const char* toast;
        const char* question;
    } cases[] = {
        {"Update", {}, "网络异常，获取更新信息错误", "网络异常，重新连接？"},
        {"Update", object({{"data", object({{"app_status", 1}, {"app_desc", "维护到十点"}})}}),
         "应用维护中，暂时不能服务器，请稍后登录", "维护到十点"},
        {"AutoRegister", object({{"ret", 7}, {"desc", "名额已满"}}), "登录错误",
         "名额已满 登录不成功，是否重新登录？"},
        {"AutoRegister", {}, "登录错误", "网络异常，登录不成功，是否重新登录？"},
        {"GameConf", object({{"ret", 1}}), "游戏配置获取错误", "网络异常，登录不成功，是否重新登录？"},
    };
    int device = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.question);
        useDevice(++device);
        // A null answer stands for a failed request, and the question then speaks of the network.
        // With the server's own desc, that text comes first in it.
        test.answer.isNull() ? server().script(test.action, 500, "")
                             : server().script(test.action, test.answer);
        launch();
        waitForText(test.question, 3);
        EXPECT_THAT(toasts(), ElementsAre(test.toast));
        // Must come before the retry, which would otherwise meet the same obstacle again.
        server().unscript(test.action);

        // The back key puts the exit question in place of the one shown. Cancelling it has to
        // bring the first one back, and only that one's OK tries again.
        back();
        answer("common-cancel01.png");
        EXPECT_TRUE(showsText(test.question)) << "the exit question gives the displaced one back";
        answer("common-ok01.png");
        waitFor<Lobby>(3);
    }
}

TEST_F(LoginTest, ADeadServerEndsInAQuestionWhoseNoEndsTheGame) {
    stopServer();
    launch();
    waitForText("网络异常，重新连接？", 3);
    answer("common-cancel01.png");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(LoginTest, AForcedUpdateOpensTheDownloadAndEndsTheGame) {
    // 1 << 30 is far above the build's own version number, so an update is due; isForce makes it
    // one that can't be declined.
    const Json::Value version = object({{"verCode", 1 << 30},
                                        {"isForce", 1},
                                        {"features", "新玩法"},
                                        {"verName", "2.0"},
                                        {"apkSize", 30},
                                        {"url", "https://example.test/new"}});
    server().script("Update", object({{"ret", 0}, {"data", version}}));
    launch();
    waitForText("新玩法 强制更新，您当前的版本为Ver1.0.0, 最新版本为Ver2.0, 大小30M。", 3);
    answer("common-ok01.png");
    EXPECT_THAT(fakeHost().openedUrls, ElementsAre("https://example.test/new"));
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(LoginTest, ACompletedAccountMovesToAnotherDeviceByWayOfTheSeveralAccountsNotice) {
    signIn();
    const int uid = model().uid;
    server().run([&](standin::Context& context) {
        // A mark on the server's side of the account. It turns up in motoring[2] after the login
        // on the other device, which shows that this account's data has arrived.
        context.accounts.update(uid, [](standin::Account& account) { account.cars[2] = 4; });
    });
    director().show<Register>();
    // The password contains characters that have a meaning of their own in a form or an address,
    // so it comes through whole only if they are escaped.
    fillIn("玩家", "a&b #%1");
    shot("register.png");
    server().hold("CompleteInfo");
    press("user-modify01.png");
    back();
    EXPECT_NE(find<Register>(), nullptr) << "no leaving while the password is being changed";
    server().release("CompleteInfo");
    waitForText("完善账号成功", 1);

    useDevice(2);
    // The server doesn't know this account, and that leads the start to the notice instead of the
    // lobby.
    storeAccount({"nobody", "unknown"});
    launch();
    waitFor<MulLoginScene>(3);
    shot("several-accounts.png");
    press("common-ok01.png");
    EXPECT_FALSE(showsPicture("common-back01.png"));
    // The first two are turned down for their length: abc is too short, while abcd passes and the
    // five characters of its password don't. The third has an existing name and a password long
    // enough to be sent, which the server refuses.
    for (const auto& [user, password, toast] : {std::tuple{"abc", "123456", "账户必须大于4个字符"},
                                                {"abcd", "12345", "密码必须大于6个字符"},
                                                {"玩家", "wrong!!", "登陆错误"}}) {
        director().show<Login>();
        fillIn(user, password);
        press("user-login01.png");
        wait(0.2f);
        EXPECT_EQ(lastToast(), toast);
    }
    director().show<Login>();
    fillIn("玩家", "a&b #%1");
    press("user-login01.png");
    waitFor<Lobby>(1);
    EXPECT_EQ(model().motoring[2], 4);
    EXPECT_GT(model().bourse_money[0], 0);
    // The login by hand has replaced the unknown account in the file, so this start gets in by
    // itself.
    signInOn(2);
    EXPECT_EQ(model().uid, uid);
}

TEST_F(LoginTest, ALoginElsewhereThrowsThePlayerOutButTheOwnReloginDoesNot) {
    signIn();
    // An absence of 301 seconds makes the game log in anew when it returns. The wait after it
    // leaves time for heartbeats, none of which may take that login for someone else's.
    background(301);
    waitFor<AutoLogin>(1);
    waitFor<Lobby>(5);
    wait(25);
    ASSERT_NE(find<Lobby>(), nullptr);

    server().script("HeartBeat", object({{"ret", 505}}));
    waitFor<RepeatLoginScene>(12);
    press("common-ok01.png");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(LoginTest, APaymentPushedWhileTheAutomaticLoginIsOnItsWayIsNotUndoneByIt) {
    signIn();
    ASSERT_TRUE(showsPicture("paygift-ani01.png"));
    server().hold("Login");  // read on the server at once, before the payment
    background(301);
    waitFor<AutoLogin>(1);
    // Only when the answer is held has the server read the account, so the payment is certain to
    // come after it.
    waitUntil([this] { return server().heldAnswers() == 1; }, 1);
    pay(30);  // elsewhere, and pushed by the broadcast server
    // The push must have arrived before the release, so that the older login answer is the last to
    // reach the model.
    ASSERT_EQ(model().mfirst, 1);
    server().release("Login");
    waitFor<Lobby>(5);
    wait(3.1f);  // the lobby's refresh
    shot("login-after-payment.png");
    EXPECT_EQ(model().mfirst, 1);
    EXPECT_FALSE(showsPicture("paygift-ani01.png"));
    EXPECT_EQ(model().rmb, owned(Item::Diamonds));
}

TEST_F(LoginTest, TheNoticeOfALoginElsewhereStaysAsItWasShown) {
    signIn();
    const Account account = loadAccount().account.value();
    ApiClient elsewhere(server());
    // Logs in with the game's own stored account from a second client. The game isn't told
    // directly and finds out from the server a little later.
    elsewhere.adopt(
        elsewhere.call("Login", object({{"user", account.user}, {"password", account.password}})));
    waitFor<RepeatLoginScene>(15);
    const std::size_t beats = server().requests("HeartBeat").size();
    const RepeatLoginScene* notice = find<RepeatLoginScene>();
    wait(35);
    // No heartbeat goes out any more behind the notice. The same pointer below shows that the
    // scene was not built a second time.
    EXPECT_EQ(server().requests("HeartBeat").size(), beats);
    EXPECT_EQ(find<RepeatLoginScene>(), notice);
    shot("elsewhere.png");
    press("common-ok01.png");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(LoginTest, TheScreenThatHearsOfALoginElsewhereLeavesNoQuestionOnTheNotice) {
    // 505 is the code that a heartbeat gets after a login elsewhere. Here the registration meets
    // it, whose other failures end in a question to log in again; that question must not appear
    // over the notice.
    server().script("AutoRegister", object({{"ret", 505}}));
    server().hold("AutoRegister");
    launch();
    wait(2);
    server().release("AutoRegister");
    waitFor<RepeatLoginScene>(1);
    wait(0.5f);
    EXPECT_FALSE(showsText("是否重新登录"));
}

TEST_F(LoginTest, APartnerBuildWaitsForTheHostAndLogsInWithItsToken) {
    config().login_setting = 1;
    launch();
    wait(3);
    EXPECT_EQ(fakeHost().partnerLogins, 1);
    // The game has not even asked for updates while it waits for the partner.
    EXPECT_THAT(server().requests("Update"), testing::IsEmpty());

    httpClient().send(
        {.url = fmt::format("http://127.0.0.1:{}/partner", server().port()), .body = R"({"device":"7"})"},
        [](const HttpResponse& response) {
            const Json::Value partner = parseJson(response.body).value();
            miscValue().puid.store(partner["id"].asString());
            miscValue().pname.store(partner["name"].asString());
            miscValue().ptoken.store(partner["token"].asString());
            // Set last, because the game waits for this state and then needs the id, name and
            // token to be there.
            miscValue().plogin = MiscValue::kPartnerLoggedIn;
        });
    waitFor<Lobby>(3);
    // An account from a partner isn't stored on the device.
    EXPECT_FALSE(loadAccount().account);
}

TEST_F(LoginTest, TheUnusedStartScreensWork) {
    launch();
    director().show<Splash>();
    step();
    waitFor<AutoLogin>(2);
    waitFor<Lobby>(3);

    director().show<Layer>();
    std::vector<int> reports;
    // The selector refers to the scene on show at this moment, so the empty screen has to be shown
    // before it is made.
    const Selector report(&director().scene(), [&](int value) { reports.push_back(value); });
    Popup::open<PreAutoLogin>().setSelector(report);
    // The countdown runs to its end and reports 1. The second dialog is cancelled and reports 0,
    // and the wait of 6, longer than the whole countdown, shows that nothing follows.
    waitForText("剩余 1 秒自动登陆游戏", 4.2f);
    wait(1);
    Popup::open<PreAutoLogin>().setSelector(report);
    press("common-cancel01.png");
    wait(6);
    EXPECT_THAT(reports, ElementsAre(1, 0));
}

}  // namespace
}  // namespace support
