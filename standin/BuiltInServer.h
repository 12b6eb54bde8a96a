/// Runs the stand-in server inside a game's process, for a player who has named no other.
#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>

#include "core/Config.h"
#include "core/Host.h"
#include "engine/scene/Director.h"
#include "server/Server.h"

namespace standin {

/// What the player hears, once a run, when the server's database cannot be written: what was just played is
/// not kept, and freeing space lets the game keep the rest.
inline void tellPlayerWhenStorageFails(Options& options) {
    options.storageFailed = [told = std::make_shared<std::atomic<bool>>(false)](const StorageError& error) {
        if (told->exchange(true)) return;
        const char* text = error.kind() == StorageError::Kind::Full
                               ? "存储空间已满，游戏无法保存，刚才的结果没有记下。请清理出一些存储空间，"
                                 "之后的游戏会照常保存。"
                               : "游戏的数据无法写入存储设备，刚才的结果没有记下。请检查存储设备，"
                                 "然后重新启动游戏。";
        cardhall::director().post([text] { cardhall::host().showMessageBox(text, "无法保存"); });
    };
}

/// Starts it and points config() at it; null when config() has an api_url already. Its files go into a
/// folder of their own inside the game's. Throws as the Server does.
inline std::unique_ptr<Server> startBuiltInServer(const std::filesystem::path& gameData,
                                                  Options options = {}) {
    if (!cardhall::config().api_url.empty()) return nullptr;
    options.dataDirectory = gameData / "server";
    tellPlayerWhenStorageFails(options);
    auto server = std::make_unique<Server>(options);
    const std::string problem = cardhall::config().merge(server->clientConfig());
    if (!problem.empty())
        throw std::runtime_error("the built-in server's configuration is faulty: " + problem);
    return server;
}

}  // namespace standin
