/// How a server is started.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>

#include "server/base/Database.h"

namespace standin {

struct Options {
    /// Made, private to the user, if it is missing.
    std::filesystem::path dataDirectory;
    /// Of the HTTP API. With 0, and for the game servers, the port of the last run is taken if it is free.
    int port = 0;
    /// For a server whose clients outlive it: a port of the last run that another program holds is then an
    /// error, and not a reason to listen elsewhere, where they would never look.
    bool keepPorts = false;

    /// Players counted online beside the bots and the connected clients, as on a busy server.
    int crowd = 0;
    /// A connection to a game server that has not logged in by then is closed.
    std::chrono::milliseconds loginDeadline = std::chrono::seconds(5);

    std::optional<std::uint64_t> seed;
    /// Time moves only through Server::advance().
    bool manualClock = false;
    /// The time of day at the start, in seconds since 1970.
    std::optional<std::time_t> startTime;

    /// Told, on the server's thread, of each step that is undone because the database cannot be written.
    std::function<void(const StorageError&)> storageFailed;

    // For tests.
    bool cheapPasswordHashing = false;
    /// Without it nothing waits for the disk.
    bool durable = true;
    /// Keeps every request for Server::requests(), passwords included.
    bool recordRequests = false;
    /// Called on the server thread in each step that is about to be committed, where a kill leaves the
    /// step undone.
    std::function<void()> beforeCommit;
};

}  // namespace standin
