/// Runs the stand-in server inside a game's process, for a player who has named no other.
#pragma once

#include <memory>
#include <stdexcept>

#include "core/Config.h"
#include "server/Server.h"

namespace standin {

/// Starts it and points config() at it; null when config() has an api_url already. Its files go into a
/// folder of their own inside the game's. Throws as the Server does.
inline std::unique_ptr<Server> startBuiltInServer(const std::filesystem::path& gameData,
                                                  Options options = {}) {
    if (!cardhall::config().api_url.empty()) return nullptr;
    options.dataDirectory = gameData / "server";
    auto server = std::make_unique<Server>(options);
    const std::string problem = cardhall::config().merge(server->clientConfig());
    if (!problem.empty())
        throw std::runtime_error("the built-in server's configuration is faulty: " + problem);
    return server;
}

}  // namespace standin
