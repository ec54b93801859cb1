// The engine's log. The engine knows no device log of its own: the
// application points the sink at its log once at start; until then lines go
// to standard error.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink; an empty function restores the standard-error default.
void setLogSink(LogSink sink);

void logLine(LogLevel level, std::string_view text);

template <typename... Args>
void logInfo(fmt::format_string<Args...> f, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void logWarning(fmt::format_string<Args...> f, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void logError(fmt::format_string<Args...> f, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine
