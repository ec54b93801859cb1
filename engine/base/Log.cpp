/*
 * Passes each log line to the installed sink, or writes it to stderr with a level prefix while
 * none is set.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }

void logLine(LogLevel level, std::string_view text) {
    if (auto& s = sink()) {
        s(level, text);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "[ENGINE ERROR] " : level == LogLevel::Warning ? "[ENGINE WARN] " : "[ENGINE] ";
    // The precision bounds the read, because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace engine
