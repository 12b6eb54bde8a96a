/// What a test needs of a process that it forks: pipes to talk to it, and an end to it.
#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

namespace support {

/// Only a process of one thread forks safely.
inline std::size_t threadsOfThisProcess() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

/// One way of a pipe, in texts that end with a zero byte, so that a text may hold line feeds.
class Channel {
public:
    Channel() {
        if (pipe(ends_) != 0) throw std::runtime_error("no pipe");
    }
    ~Channel() {
        for (const int end : ends_) close(end);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void say(const std::string& text) const {
        const std::string bytes = text + '\0';
        if (write(ends_[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) _exit(3);
    }
    /// Empty when nothing came in a minute, or the other end went away.
    std::string hear() const {
        std::string text;
        for (char c = 1; c != '\0';) {
            pollfd ready{.fd = ends_[0], .events = POLLIN};
            if (poll(&ready, 1, 60'000) != 1 || read(ends_[0], &c, 1) != 1) return "";
            if (c != '\0') text += c;
        }
        return text;
    }

private:
    int ends_[2];
};

/// Killed at the latest when the test ends.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() { kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_;
};

}  // namespace support
