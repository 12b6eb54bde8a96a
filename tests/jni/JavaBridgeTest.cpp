/*
 * Both directions of the bridge to Java are tried here on a real Java machine inside the test
 * process. From C++ the tests call host() and compare the answers, or the list of calls that the
 * Java class returns from takeCalls; from Java, pushEverything fills miscValue() and the tests
 * read it. The fixture must call into the class before host() is used, because that first call
 * installs the host. The machine and the text it has printed are shared by all tests of the
 * process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "BridgePaths.h"
#include "core/MiscValue.h"
#include "core/Routes.h"
#include "engine/scene/Director.h"
#include "host/jni/JavaHost.h"

// The Java machine handles its own segmentation faults and never frees what it starts with.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace cardhall {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

/// Everything that the machine prints, the complaints of -Xcheck:jni included.
SharedText machineOutput;

// A print of more than 1023 bytes is stored cut short, yet the length returned is that of the
// whole text, as vfprintf would return it.
jint collectOutput(FILE*, const char* format, va_list arguments) {
    std::array<char, 1024> line;
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    machineOutput.store(machineOutput.load() + line.data());
    return length;
}

JavaVM* startMachine() {
    std::string texts[] = {"vfprintf",
                           "-Xcheck:jni",
                           "-Xint",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData",
                           fmt::format("-Djava.class.path={}", kClasses),
                           fmt::format("-Dbridge.library={}", kLibrary)};
    // The options point into texts instead of copying it, so texts has to live until the machine
    // has been created.
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data()});
    // The option named vfprintf takes its function from extraInfo, so it has to stay the first of
    // texts.
    options.front().extraInfo = reinterpret_cast<void*>(collectOutput);
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("no Java machine");
    return vm;
}

/// A process can start only one.
JavaVM& machine() {
    // Made on first use, even if several threads ask at once. If startMachine throws, the next
    // call tries again.
    static JavaVM* const vm = startMachine();
    return *vm;
}

class JavaBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        java.callText("takeCalls");  // the first call loads the library, which installs the host
        setLogLevel(LogLevel::Debug);
        // Set after the first call, so log holds nothing that loading the library reports.
        setLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }

    void TearDown() override {
        // The sink writes to this fixture and must be gone before the fixture is.
        setLogSink({});
        void* env = nullptr;
        machine().GetEnv(&env, JNI_VERSION_1_6);
        EXPECT_FALSE(static_cast<JNIEnv*>(env)->ExceptionCheck());
        // Nothing clears this text, so one complaint also fails the teardown of each later test in
        // the same process.
        EXPECT_EQ(machineOutput.load(), "");
    }

    JavaClass java{machine(), "com/rovane/tfq/GameBridge"};
    std::vector<std::string> log;
};

TEST_F(JavaBridgeTest, EachQueryFindsItsMethod) {
    Host& phone = host();
    // Arguments come back inside the answers, as with 1 in file1, which shows that they reached
    // Java as well.
    EXPECT_THAT((std::vector{phone.getPhoneDeviceType(), phone.getPhoneMAC(), phone.getPhoneIMEI(),
                             phone.getPhoneIMSI(), phone.getPhoneOSVersion(), phone.getApkInstallPath(),
                             phone.getWiFiActive(), phone.getVerName(), phone.getChannelId(),
                             phone.getLoginString(), phone.getGamePath(), phone.getAvatarFile(1),
                             phone.getAvatarPath(2), phone.getAvatarShortPath(3),
                             phone.getStringFromFile("账号"), phone.getAppInterMetaStr("_key")}),
                ElementsAre("手机📱", "mac", "imei", "imsi", "os", "/app.apk", "yes", "2.1", "channel",
                            "Partner", "/game", "file1", "path2", "short3", "of 账号", "key"));
    EXPECT_THAT((std::vector{phone.getVerCode(), phone.getLoginSetting(), phone.getGameServer(),
                             phone.getAppInterMetaInt("-7")}),
                ElementsAre(21, 2, 1, -7));
}

TEST_F(JavaBridgeTest, EachCommandArrivesWithItsArguments) {
    host().login(7);
    host().pay({.uid = "7", .product = "60 钻石", .amount = 60, .extra = "pos=1", .skey = "key"});
    host().weixinShare("link", 1, "标题", "text");
    host().putStringToFile("name", "");
    host().showWebViewWindow("web");
    host().openURL("url");
    host().showToast("你好😀", 1);
    host().setVibrate();
    host().showAvatarDialog(8);
    host().getWhichScene("龙虎斗");
    host().sendSMS("10", "sms");
    host().setUrl("set");
    EXPECT_EQ(java.callText("takeCalls"),
              "doLogin[7]\n"
              "doPay[0, 7, 60 钻石, 60, pos=1, key]\n"
              "weixinShare[link, 1, 标题, text]\n"
              "putStringToFile[name, ]\n"
              "showWebViewWindow[web]\n"
              "openURL[url]\n"
              "showToast[你好😀, 1]\n"
              "setVibrate[]\n"
              "showAvatarDialog[8]\n"
              "getWhichScene[龙虎斗]\n"
              "sendSMS[10, sms]\n"
              "setUrl[set]\n");
}

TEST_F(JavaBridgeTest, TextsCrossAsTrueUtf8) {
    // The sv suffix keeps the length of the whole literal, so the zero byte and the mark after it
    // cross too; a plain C string would end at the zero.
    EXPECT_EQ(java.callInt("isGreeting", {"你好😀\0!"sv}), 1);
    // The byte ff can't occur in UTF-8 and comes back as the replacement character.
    EXPECT_EQ(host().getStringFromFile("a\xff"), "of a\uFFFD");
}

TEST_F(JavaBridgeTest, WhatIsMissingOrThrowsGivesTheDefault) {
    EXPECT_EQ(host().getStringFromFile(""), "");        // null
    EXPECT_EQ(host().getAppInterMetaInt("nought"), 0);  // throws
    EXPECT_EQ(host().getAppInterMetaStr(""), "");       // throws
    host().java_push("text");
    host().java_removePush();
    EXPECT_THAT(log, ElementsAre("jni:pushMessage此函数不存在", "jni:此函数不存在"));

    // A host for a class that is not there gives the same defaults, and its commands do nothing.
    // The last line shows that the installed host still works afterwards.
    JavaHost absent(machine(), "com/rovane/tfq/Absent");
    EXPECT_EQ(absent.getWiFiActive(), "");
    EXPECT_EQ(absent.getGameServer(), 0);
    absent.setVibrate();
    EXPECT_EQ(host().getVerCode(), 21);
}

TEST_F(JavaBridgeTest, AThreadThatJavaDoesNotKnowMayCall) {
    std::string answer;
    std::thread([&] {
        answer = host().getVerName();
        // JNI wants an attached thread to detach itself before it ends.
        machine().DetachCurrentThread();
    }).join();
    EXPECT_EQ(answer, "2.1");
}

TEST_F(JavaBridgeTest, PushedValuesArriveAndTheAccountSwitchWaitsForTheMainThread) {
    std::vector<std::thread::id> switches;
    routes().restartLogin = [&] { switches.push_back(std::this_thread::get_id()); };
    MiscValue& values = miscValue();
    // Java pushes an empty uid, which must replace this text rather than be skipped.
    values.puid.store("stale");

    ASSERT_TRUE(java.call("pushEverything"));
    EXPECT_THAT((std::vector<int>{values.wifi, values.mobile, values.battery, values.hour, values.min,
                                  values.avatar, values.plogin}),
                ElementsAre(3, 4, 55, 23, 59, 2, 1));
    EXPECT_EQ(values.ptoken.load(), "secret-token");
    EXPECT_EQ(values.puid.load(), "");
    EXPECT_EQ(values.pname.load(), "小明😀");
    // The match is exact: the token was pushed too, but no line of the log carries it.
    EXPECT_THAT(log, ElementsAre("partner login state[1] uid[] name[小明😀]"));

    // The push alone must not switch the account. That happens in the next frame, on the thread
    // that advances the director.
    EXPECT_TRUE(switches.empty());
    director().advance(kFrameInterval);
    EXPECT_THAT(switches, ElementsAre(std::this_thread::get_id()));
}

}  // namespace
}  // namespace cardhall
