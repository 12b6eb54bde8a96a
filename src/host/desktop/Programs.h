/// Runs the desktop's own programs beside the game, which never waits for them.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/base/Handle.h"
#include "engine/scene/Timers.h"

namespace cardhall {

class Programs : public Timers {
public:
    using Command = std::vector<std::string>;
    using Done = std::function<void(bool succeeded, const std::string& output)>;
    /// What becomes of a program that is still running when the game ends.
    enum class AtExit { Stays, Ends };

    ~Programs();

    /// Looks the program up on the PATH; no shell sees the words. False when it cannot be started.
    /// Otherwise `done` follows on the main thread once the program has ended.
    [[nodiscard]] bool start(Command command, AtExit atExit, Done done);

private:
    using File = Handle<std::FILE, std::fclose>;

    struct Running {
        pid_t id;
        File output;
        AtExit atExit;
        Done done;
    };

    void collectEnded();

    std::list<Running> running_;
};

}  // namespace cardhall
