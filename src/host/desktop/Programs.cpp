/*
 * Starts programs with their output going to a temporary file, and polls for their end from a
 * timer. start() adds a program to running_ and schedules collectEnded(), which reaps those that
 * have ended and hands their output to their callbacks. The timer stops once running_ is empty.
 */
#include "host/desktop/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

namespace cardhall {
namespace {

/// The program's id, or 0. Of our files and sockets it gets only standard error.
pid_t spawn(Programs::Command& command, int output) {
    // Points into the strings of command, which must stay unchanged until the spawn; the list ends
    // with a null.
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The output must be copied to standard output before closefrom closes its own descriptor.
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t id = 0;
    const int error = posix_spawnp(&id, words.front(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? id : 0;
}

/// The most that we want of any program is one path.
std::string readStart(std::FILE* file) {
    std::string text(PATH_MAX, '\0');
    // The program wrote through the same file offset as ours, which therefore stands at the end of
    // its output.
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    return text;
}

}  // namespace

Programs::~Programs() {
    for (const Running& program : running_) {
        if (program.atExit == AtExit::Ends) kill(program.id, SIGTERM);
    }
}

bool Programs::start(Command command, AtExit atExit, Done done) {
    File output(std::tmpfile());  // unlike a pipe, it never fills up or breaks
    const pid_t id = output ? spawn(command, fileno(output.get())) : 0;
    if (id == 0) return false;
    running_.push_back({id, std::move(output), atExit, std::move(done)});
    schedule(&Programs::collectEnded);
    return true;
}

void Programs::collectEnded() {
    for (auto program = running_.begin(); program != running_.end();) {
        // Stays -1 if waitpid() fails, so that such a program is reported as failed.
        int status = -1;
        if (waitpid(program->id, &status, WNOHANG) == 0) {
            ++program;
            continue;
        }
        // Taken off the list before its callback runs, since that may start another program and so
        // change running_.
        const Running ended = std::move(*program);
        program = running_.erase(program);
        ended.done(status == 0, readStart(ended.output.get()));
    }
    if (running_.empty()) unschedule(&Programs::collectEnded);
}

}  // namespace cardhall
