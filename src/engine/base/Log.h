/// The diagnostic log: one line for each call, on standard error, from any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Lines below the level are dropped. It starts as Warning, or as CARDHALL_LOG says ("debug", "info").
void setLogLevel(LogLevel level);
bool isLogged(LogLevel level);

/// Sends the lines to `sink` instead of standard error; an empty sink undoes that.
void setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);

template <LogLevel Level>
struct Logger {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (isLogged(Level)) writeLog(Level, fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

/// Used as `logInfo("Lobby::refresh [{}]", uid)`.
inline constexpr Logger<LogLevel::Debug> logDebug;
inline constexpr Logger<LogLevel::Info> logInfo;
inline constexpr Logger<LogLevel::Warning> logWarning;
inline constexpr Logger<LogLevel::Error> logError;

}  // namespace engine
