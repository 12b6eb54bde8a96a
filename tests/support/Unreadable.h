/// Files that are there and cannot be read, even by root, as a file without permission is for a player.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace support {

/// A socket, which nobody can open, but which a rename replaces as it would replace a file.
inline void placeUnopenable(const std::filesystem::path& file) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (file.native().size() >= sizeof address.sun_path) throw std::runtime_error("too long for a socket");
    std::memcpy(address.sun_path, file.c_str(), file.native().size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    if (!bound) throw std::runtime_error("cannot place a socket at " + file.string());
}

}  // namespace support
