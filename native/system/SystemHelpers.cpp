#include "native/system/SystemHelpers.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace native {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, SystemHelpers::LogSink> sinks;
    int nextSink = 1;
    std::ofstream file;
    bool console = true;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* ansiFor(int colour) {
    switch (colour) {
        case kLogGreen: return "\x1b[32m";
        case kLogRed: return "\x1b[31m";
        case kLogYellow: return "\x1b[33m";
        default: return nullptr;
    }
}

}  // namespace

void SystemHelpers::log(std::string_view text, int colour) {
    auto& s = state();
    std::map<int, LogSink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) {
            static const bool tty = isatty(fileno(stderr)) != 0;
            const char* ansi = tty ? ansiFor(colour) : nullptr;
            if (ansi) {
                std::fprintf(stderr, "%s%.*s\x1b[0m\n", ansi, static_cast<int>(text.size()), text.data());
            } else {
                std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
            }
        }
        if (s.file.is_open()) {
            s.file << text << '\n';
            s.file.flush();
        }
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that one may log again.
    for (auto& [id, sink] : sinks) sink(text, colour);
}

void SystemHelpers::release_print(std::string_view text) { log(text, kLogPlain); }

bool SystemHelpers::setLogFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

int SystemHelpers::addLogSink(LogSink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void SystemHelpers::removeLogSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void SystemHelpers::setConsoleEnabled(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

ScopedLogCapture::ScopedLogCapture()
    : id_(SystemHelpers::addLogSink([this](std::string_view text, int) {
          text_.append(text);
          text_.push_back('\n');
      })) {}

ScopedLogCapture::~ScopedLogCapture() { SystemHelpers::removeLogSink(id_); }

}  // namespace native
