/// Things that are there in a stored file's place and are no file that the game could have written: what a
/// test puts in the way, since the tests run as root and a missing permission stops nothing.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "support/Unreadable.h"

namespace support {

enum class Obstacle {
    Folder,
    Socket,
    Pipe,           ///< waits for ever for a writer, if opened as a file is
    EndlessDevice,  ///< a link to /dev/zero, which never ends
    Huge,           ///< sparse, far larger than any stored file
};

/// Gives the type that it has, which a file read must leave as it is.
inline std::filesystem::file_type place(Obstacle obstacle, const std::filesystem::path& file) {
    using std::filesystem::file_type;
    switch (obstacle) {
    case Obstacle::Folder: std::filesystem::create_directory(file); return file_type::directory;
    case Obstacle::Socket: placeUnopenable(file); return file_type::socket;
    case Obstacle::Pipe:
        if (mkfifo(file.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make a pipe at " + file.string());
        return file_type::fifo;
    case Obstacle::EndlessDevice:
        std::filesystem::create_symlink("/dev/zero", file);
        return file_type::symlink;
    case Obstacle::Huge: {
        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool grown = descriptor >= 0 && ftruncate(descriptor, off_t{256} << 20) == 0;
        if (descriptor >= 0) close(descriptor);
        if (!grown) throw std::runtime_error("cannot make a large file at " + file.string());
        return file_type::regular;
    }
    }
    return file_type::none;
}

/// A disk that is full for the files of this process: none grows past the size that `file` has now, which
/// is the largest of those that will be written. Lifted at its end.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& file) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit full{static_cast<rlim_t>(std::filesystem::file_size(file)), before_.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);  // a write past it fails instead of ending the process
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { lift(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void lift() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

}  // namespace support
