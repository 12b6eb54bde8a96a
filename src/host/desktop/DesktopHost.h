/// The host on a PC. The phone's services become what a desktop has: its browser, clipboard and file dialog.
#pragma once

#include <functional>

#include "core/JsonView.h"
#include "core/LocalHost.h"
#include "host/desktop/Programs.h"

namespace cardhall {

class DesktopHost : public LocalHost, public Timers {
public:
    using CopyToClipboard = std::function<void(const std::string&)>;

    /// Throws when the device's identity is stored and cannot be read: another would be another device.
    DesktopHost(std::filesystem::path dataFolder, CopyToClipboard copy);

    // Nothing here tells of the real machine: the identifiers come from a random one made at first start.
    std::string getPhoneDeviceType() override { return "PC"; }
    std::string getPhoneMAC() override;
    std::string getPhoneIMEI() override;
    std::string getPhoneIMSI() override;
    std::string getPhoneOSVersion() override { return "Linux"; }
    std::string getWiFiActive() override { return "yes"; }

    std::string getApkInstallPath() override { return "/proc/self/exe"; }
    std::string getVerName() override;
    int getVerCode() override;

    // The API's server also stands in for the partner service and the payment service.
    /// In a partner-login build, tries the partner login until it succeeds. A phone's host starts it in every
    /// build, but here the service is the built-in server's own, and any other server would refuse it over
    /// and over, each time with a toast.
    void login(int) override;
    void pay(const Payment& payment) override;

    void showAvatarDialog(int uid) override;
    void showToast(std::string_view text, int duration) override;
    void showWebViewWindow(std::string_view url) override { openURL(url); }
    /// Only http and https addresses. Without a browser the address goes to the clipboard.
    void openURL(std::string_view url) override;
    void weixinShare(std::string_view link, int target, std::string_view title,
                     std::string_view text) override;

private:
    std::string loadDeviceId();
    /// `answered` gets null when no JSON came back.
    void post(std::string_view path, const Json::Value& body, const Callback<JsonView>& answered);
    void askPartner();
    void takePartnerAnswer(JsonView answer);
    void takePicture(int uid, std::string file);

    CopyToClipboard copy_;
    std::string deviceId_;
    Programs programs_;
    bool isPicking_ = false;
};

}  // namespace cardhall
