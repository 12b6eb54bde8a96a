/// A host that notes what the game asks of it: `auto& host = installHost<FakeHost>(folder)`.
#pragma once

#include <string>
#include <vector>

#include "core/LocalHost.h"

namespace cardhall {

/// Its stored texts and avatars are files in the given folder, so they outlast a restart of the game.
/// The channel, the server choice and the kind of login are those of config().
class FakeHost : public LocalHost {
public:
    struct Share {
        std::string link;
        int target = 0;
        std::string title, text;
    };

    using LocalHost::LocalHost;

    std::string getPhoneDeviceType() override { return "Test"; }
    std::string getPhoneMAC() override { return "02:00:00:00:00:01"; }
    std::string getPhoneIMEI() override { return deviceId; }
    std::string getPhoneIMSI() override { return deviceId; }
    std::string getWiFiActive() override { return wifi; }
    std::string getVerName() override { return "1.0.0"; }
    int getVerCode() override { return versionCode; }
    void login(int) override { ++partnerLogins; }
    void pay(const Payment& payment) override { payments.push_back(payment); }

    void showAvatarDialog(int) override { ++avatarDialogs; }
    void showToast(std::string_view text, int) override { toasts.emplace_back(text); }
    void setVibrate() override { ++vibrations; }
    void showWebViewWindow(std::string_view url) override { webViews.emplace_back(url); }
    void openURL(std::string_view url) override { openedUrls.emplace_back(url); }
    void weixinShare(std::string_view link, int target, std::string_view title,
                     std::string_view text) override {
        shares.push_back({std::string(link), target, std::string(title), std::string(text)});
    }
    void getWhichScene(std::string_view title) override { sceneTitles.emplace_back(title); }

    // What it answers.
    std::string deviceId = "000000000000001";
    std::string wifi = "yes";
    int versionCode = 1;

    // What it was asked.
    std::vector<std::string> toasts, webViews, openedUrls, sceneTitles;
    std::vector<Payment> payments;
    std::vector<Share> shares;
    int partnerLogins = 0, avatarDialogs = 0, vibrations = 0;
};

}  // namespace cardhall
