/// The host on a phone: each service is a static method of the activity's class GameBridge.
#pragma once

#include "core/Host.h"
#include "engine/base/Log.h"
#include "host/jni/JavaClass.h"

namespace cardhall {

// Keeps no state beyond the bridge. Each method runs its Java counterpart on the calling thread
// and returns when that is done, so a slow Java method holds up the caller.
class JavaHost : public Host {
public:
    // The default is the class whose native methods are defined in EntryPoints.cpp, so calls in
    // both directions meet in one Java class. Nothing is looked up here: a wrong class name shows
    // only in the empty results of later calls.
    explicit JavaHost(JavaVM& vm, std::string bridgeClass = "com/rovane/tfq/GameBridge")
        : bridge_(vm, std::move(bridgeClass)) {}

    // The method names are plain strings that the compiler cannot check. After a rename on the
    // Java side this still builds, and the call then gives the empty text.
    std::string getPhoneDeviceType() override { return bridge_.callText("getPhoneDeviceType"); }
    std::string getPhoneMAC() override { return bridge_.callText("getPhoneMAC"); }
    std::string getPhoneIMEI() override { return bridge_.callText("getPhoneIMEI"); }
    std::string getPhoneIMSI() override { return bridge_.callText("getPhoneIMSI"); }
    std::string getPhoneOSVersion() override { return bridge_.callText("getPhoneOSVersion"); }
    std::string getWiFiActive() override { return bridge_.callText("getWiFiActive"); }

    std::string getApkInstallPath() override { return bridge_.callText("getApkInstallPath"); }
    std::string getVerName() override { return bridge_.callText("getVerName"); }
    // Gives 0 when the call fails, as do the other methods here that return an int.
    int getVerCode() override { return bridge_.callInt("getVerCode"); }
    std::string getChannelId() override { return bridge_.callText("getChannelId"); }
    int getGameServer() override { return bridge_.callInt("getGameServer"); }
    // The Java name is shorter than the C++ one, here and in the text version below.
    int getAppInterMetaInt(std::string_view key) override { return bridge_.callInt("getAppMetaInt", {key}); }
    std::string getAppInterMetaStr(std::string_view key) override {
        return bridge_.callText("getAppMetaStr", {key});
    }

    int getLoginSetting() override { return bridge_.callInt("getLoginSetting"); }
    std::string getLoginString() override { return bridge_.callText("getLoginString"); }
    // Returns no outcome. Java reports a login later through the native setters in
    // EntryPoints.cpp, such as `nativeSetPLogin`.
    void login(int uid) override { bridge_.call("doLogin", {uid}); }
    void pay(const Payment& order) override {
        // The order of the fields and the C++ type of each one make up the signature that Java
        // must declare. Changing a field of `Payment` between number and text therefore needs the
        // same change in `doPay`.
        bridge_.call("doPay", {order.type, order.uid, order.product, order.amount, order.extra, order.skey});
    }

    std::string getGamePath() override { return bridge_.callText("getGamePath"); }
    void putStringToFile(std::string_view name, std::string_view text) override {
        bridge_.call("putStringToFile", {name, text});
    }
    // An empty result can mean an empty text or a failed call; the two look alike here.
    std::string getStringFromFile(std::string_view name) override {
        return bridge_.callText("getStringFromFile", {name});
    }

    void showAvatarDialog(int uid) override { bridge_.call("showAvatarDialog", {uid}); }
    std::string getAvatarFile(int uid) override { return bridge_.callText("getAvatarFile", {uid}); }
    std::string getAvatarPath(int uid) override { return bridge_.callText("getAvatarPath", {uid}); }
    std::string getAvatarShortPath(int uid) override { return bridge_.callText("getAvatarShortPath", {uid}); }

    // The text goes first and the number second, so Java needs `showToast(String, int)`.
    // `duration` is passed on unchanged.
    void showToast(std::string_view text, int duration) override {
        bridge_.call("showToast", {text, duration});
    }
    void setVibrate() override { bridge_.call("setVibrate"); }
    void showWebViewWindow(std::string_view url) override { bridge_.call("showWebViewWindow", {url}); }
    void openURL(std::string_view url) override { bridge_.call("openURL", {url}); }
    void setUrl(std::string_view url) override { bridge_.call("setUrl", {url}); }
    void weixinShare(std::string_view link, int target, std::string_view title,
                     std::string_view text) override {
        // The number sits between texts, which gives the signature
        // "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V".
        bridge_.call("weixinShare", {link, target, title, text});
    }
    void sendSMS(std::string_view number, std::string_view text) override {
        bridge_.call("sendSMS", {number, text});
    }
    void getWhichScene(std::string_view title) override { bridge_.call("getWhichScene", {title}); }
    void java_push(std::string_view text) override {
        // `call` is false both for a missing method and for one that throws, so the warning
        // appears in either case.
        if (!bridge_.call("pushNotification", {text})) logWarning("jni:pushMessage此函数不存在");
    }
    void java_removePush() override {
        if (!bridge_.call("removeNotification")) logWarning("jni:此函数不存在");
    }

private:
    // Holds the Java machine by reference, so the machine must outlive this host.
    JavaClass bridge_;
};

}  // namespace cardhall
