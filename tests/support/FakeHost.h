/// A host that notes what the game asks of it: `auto& host = installHost<FakeHost>(folder)`.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/Host.h"
#include "core/Utils.h"

namespace cardhall {

/// Its stored texts and avatars are files in the given folder, so they outlast a restart of the game.
/// The channel, the server choice and the kind of login are those of config().
class FakeHost : public Host {
public:
    struct Share {
        std::string link;
        int target = 0;
        std::string title, text;
    };

    explicit FakeHost(std::filesystem::path folder) : folder_(std::move(folder)) {
        Utils::makeMultiDir(folder_ / "avatars");
    }

    std::string getPhoneDeviceType() override { return "Test"; }
    std::string getPhoneMAC() override { return "02:00:00:00:00:01"; }
    std::string getPhoneIMEI() override { return deviceId; }
    std::string getPhoneIMSI() override { return deviceId; }
    std::string getWiFiActive() override { return wifi; }
    std::string getVerName() override { return "1.0.0"; }
    int getVerCode() override { return versionCode; }
    std::string getChannelId() override { return config().channel_id; }
    int getGameServer() override { return config().game_server; }
    int getLoginSetting() override { return config().login_setting; }
    std::string getLoginString() override { return "PartnerLogin"; }
    void login(int) override { ++partnerLogins; }
    void pay(const Payment& payment) override { payments.push_back(payment); }

    std::string getGamePath() override { return folder_; }
    void putStringToFile(std::string_view name, std::string_view text) override {
        Utils::putStrToFile(folder_ / name, text);
    }
    std::string getStringFromFile(std::string_view name) override {
        return Utils::getStrFromFile(folder_ / name);
    }

    void showAvatarDialog(int) override { ++avatarDialogs; }
    std::string getAvatarPath(int uid) override { return folder_ / getAvatarShortPath(uid); }
    std::string getAvatarShortPath(int uid) override { return "avatars/" + std::to_string(uid) + ".png"; }
    std::string getAvatarFile(int uid) override {
        for (const char* extension : {".png", ".mypng"}) {
            const auto file = std::filesystem::path(getAvatarPath(uid)).replace_extension(extension);
            if (exists(file)) return file;
        }
        return std::string(kNoFile);
    }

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

private:
    std::filesystem::path folder_;
};

}  // namespace cardhall
