/*
 * Keeps the threshold that isLogged() compares with, and the one sink that writeLog() feeds under
 * a mutex, so that lines from several threads do not mix.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constexpr std::string_view kLevelNames[] = {"debug", "info", "warning", "error"};

LogLevel levelFromEnvironment() {
    const char* wanted = std::getenv("CARDHALL_LOG");
    // The index doubles as the enum value: "info" is found at 1, which is LogLevel::Info. An unset
    // or unknown name gives Warning.
    for (int level = 0; wanted && level < std::ssize(kLevelNames); ++level) {
        if (kLevelNames[level] == wanted) return static_cast<LogLevel>(level);
    }
    return LogLevel::Warning;
}

std::atomic<LogLevel> lowestLevel = levelFromEnvironment();
std::mutex sinkMutex;
LogSink currentSink;

}  // namespace

void setLogLevel(LogLevel level) {
    lowestLevel = level;
}

bool isLogged(LogLevel level) {
    return level >= lowestLevel;
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or replace itself: the mutex is not
    // recursive.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) return currentSink(level, line);
    std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], line).c_str(), stderr);
}

}  // namespace engine
