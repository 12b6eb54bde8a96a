/// One way of a pipe between a test and a process that it forks, in texts that end with a zero byte, so that
/// a text may hold line feeds.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace support {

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

}  // namespace support
