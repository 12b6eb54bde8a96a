/// The part of a host that needs only a folder and config(): the build's values, stored texts and avatars.
#pragma once

#include <filesystem>

#include "core/Config.h"
#include "core/Host.h"

namespace cardhall {

class LocalHost : public Host {
public:
    explicit LocalHost(std::filesystem::path folder);

    std::string getChannelId() override { return config().channel_id; }
    int getGameServer() override { return config().game_server; }
    int getLoginSetting() override { return config().login_setting; }
    std::string getLoginString() override { return "PartnerLogin"; }

    std::string getGamePath() override { return folder_; }
    /// A name that is not a plain file name stores nothing.
    void putStringToFile(std::string_view name, std::string_view text) override;
    std::error_code writeStringToFile(std::string_view name, std::string_view text) override;
    std::string getStringFromFile(std::string_view name) override { return readStringFromFile(name).content; }
    FileRead readStringFromFile(std::string_view name) override;
    /// Moves the file.
    std::optional<std::string> keepDamaged(std::string_view name, std::string_view text) override;

    std::string getAvatarFile(int uid) override;
    std::string getAvatarPath(int uid) override { return folder_ / getAvatarShortPath(uid); }
    std::string getAvatarShortPath(int uid) override;

private:
    std::filesystem::path folder_;
};

}  // namespace cardhall
