// Device services of the native layer: the device log, battery, device ids,
// clipboard. Everything here runs on the game thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace native {

// Colour codes the client hands to the device log.
enum LogColour : int {
    kLogPlain = 0,
    kLogGreen = 0x000A,
    kLogRed = 0x000C,
    kLogYellow = 0x000E,
};

class SystemHelpers {
public:
    // Writes one line to the device log: standard error (ANSI colours when it
    // is a terminal) and, when set, the log file (always plain).
    static void log(std::string_view text, int colour = kLogPlain);

    // Lines that must always reach the log, whatever the print switches say.
    static void release_print(std::string_view text);

    // Sends later lines also to this file (appended); an empty path stops it.
    static bool setLogFile(const std::string& path);

    // Observers of every logged line (tests capture the log with them).
    using LogSink = std::function<void(std::string_view text, int colour)>;
    static int addLogSink(LogSink sink);
    static void removeLogSink(int id);

    // Silences standard error (the sinks and the log file still get every line).
    static void setConsoleEnabled(bool enabled);
};

// Captures every log line while it lives; for tests and tools.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::string& text() const { return text_; }
    bool contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
    void clear() { text_.clear(); }

private:
    int id_;
    std::string text_;
};

}  // namespace native
