/// The services of the application around the game: the Java activity on a phone, the desktop on a PC.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/Core.h"
#include "engine/base/Files.h"
#include "engine/base/Singleton.h"

namespace cardhall {

/// A purchase of diamonds, as the host's payment service takes it.
struct Payment {
    int type = 0;
    std::string uid;
    std::string product;  ///< "60 钻石"
    int amount = 0;       ///< diamonds
    std::string extra;    ///< "pos=%d#uid=%d#ch=%s"
    std::string skey;
};

/// Called on the main thread. A service that a host lacks does nothing and answers 0 or the empty text.
/// What a host has to tell the game of its own accord it writes to MiscValue.
class Host {
public:
    /// What getAvatarFile() answers for a player whose picture is not on the device.
    static constexpr std::string_view kNoFile = "noFile";
    static constexpr int kShortToast = 0, kLongToast = 1;
    static constexpr int kShareWithFriend = 0, kShareOnFeed = 1;

    virtual ~Host() = default;

    // The device.
    virtual std::string getPhoneDeviceType() { return {}; }
    virtual std::string getPhoneMAC() { return {}; }
    virtual std::string getPhoneIMEI() { return {}; }
    virtual std::string getPhoneIMSI() { return {}; }
    virtual std::string getPhoneOSVersion() { return {}; }
    /// "yes" while Wi-Fi is active.
    virtual std::string getWiFiActive() { return {}; }

    // The build.
    virtual std::string getApkInstallPath() { return {}; }
    virtual std::string getVerName() { return {}; }
    virtual int getVerCode() { return 0; }
    virtual std::string getChannelId() { return {}; }
    /// 1 selects the test servers.
    virtual int getGameServer() { return 0; }
    virtual int getAppInterMetaInt(std::string_view /*key*/) { return 0; }
    virtual std::string getAppInterMetaStr(std::string_view /*key*/) { return {}; }

    // The partner service.
    /// 1 when the build logs in through the partner service.
    virtual int getLoginSetting() { return 0; }
    /// The API action of that login.
    virtual std::string getLoginString() { return {}; }
    /// Starts it; the outcome arrives in MiscValue::plogin.
    virtual void login(int /*uid*/) {}
    virtual void pay(const Payment&) {}

    // Files.
    /// The game's writable directory.
    virtual std::string getGamePath() { return {}; }
    virtual void putStringToFile(std::string_view /*name*/, std::string_view /*text*/) {}
    /// The same, telling why the text could not be stored: nothing when it is. A host that cannot tell reads
    /// it back.
    virtual std::error_code writeStringToFile(std::string_view name, std::string_view text);
    virtual std::string getStringFromFile(std::string_view /*name*/) { return {}; }
    /// The same, telling a text that is not stored from one that is but cannot be read. A host that cannot
    /// tell them apart has stored nothing where it answers the empty text.
    virtual FileRead readStringFromFile(std::string_view name) {
        std::string text = getStringFromFile(name);
        if (text.empty()) return {};
        return {.outcome = FileRead::Outcome::Read, .content = std::move(text)};
    }
    /// Keeps a damaged text that is about to be replaced aside, under a name that says so, an empty one too.
    /// A host that cannot move its files copies it, and once the copy reads back whole empties the text
    /// under its own name, so that it is kept once. Gives the new name, or nothing when it could not be
    /// kept, and then changes nothing.
    virtual std::optional<std::string> keepDamaged(std::string_view name, std::string_view text);

    // Avatars.
    /// Opens the picker; the outcome arrives in MiscValue::avatar.
    virtual void showAvatarDialog(int /*uid*/) {}
    /// The player's picture on the device, or kNoFile.
    virtual std::string getAvatarFile(int /*uid*/) { return {}; }
    /// Where the player's picture is to be saved.
    virtual std::string getAvatarPath(int /*uid*/) { return {}; }
    /// Its path on the image server.
    virtual std::string getAvatarShortPath(int /*uid*/) { return {}; }

    // Towards the player.
    virtual void showToast(std::string_view /*text*/, int /*duration*/) {}
    /// A host without message boxes shows the text as a toast.
    virtual void showMessageBox(std::string_view text, std::string_view /*title*/) {
        showToast(text, kLongToast);
    }
    virtual void setVibrate() {}
    virtual void showWebViewWindow(std::string_view /*url*/) {}
    virtual void openURL(std::string_view /*url*/) {}
    virtual void setUrl(std::string_view /*url*/) {}
    virtual void weixinShare(std::string_view /*link*/, int /*target*/, std::string_view /*title*/,
                             std::string_view /*text*/) {}
    virtual void sendSMS(std::string_view /*number*/, std::string_view /*text*/) {}
    /// Schedules a local notification, and cancels them all.
    virtual void java_push(std::string_view /*text*/) {}
    virtual void java_removePush() {}
    /// Tells the host which game is on the screen.
    virtual void getWhichScene(std::string_view /*title*/) {}
};

struct HostSlot : Singleton<HostSlot> {
    std::unique_ptr<Host> installed = std::make_unique<Host>();
};

inline Host& host() {
    return *HostSlot::getInstance().installed;
}

/// Makes a new T the host, in place of the one before.
template <class T, class... Args>
T& installHost(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& installed = *made;
    HostSlot::getInstance().installed = std::move(made);
    return installed;
}

}  // namespace cardhall
