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

    // Battery charge in whole percent (0 to 100), or kBatteryNotAvailable on a
    // machine without a battery. Read from the power-supply class of sysfs.
    static constexpr int kBatteryNotAvailable = -1;
    static int getBattery();
    // Points the battery reading at another power-supply folder (tests); an
    // empty path restores the system's.
    static void setPowerSupplyRoot(const std::string& path);

    // Device identities as the device report wants them. A desktop has no
    // phone ids, so these are stable stand-ins derived from a one-way hash of
    // the machine id: the same on every run, never the raw id.
    static std::string getMacAddress();  // "02:xx:xx:xx:xx:xx", locally administered
    static std::string getPhoneName();   // "desktop-" and 8 hex digits
    static std::string getPhoneIMEI();   // 15 decimal digits
    // Reads the machine id from this file instead of the system's (tests); an
    // empty path restores the default.
    static void setMachineIdPath(const std::string& path);

    // The clipboard. Headless, it is a value inside the process.
    static std::string fromClipboard();
    static void toClipboard(const std::string& text);

    // Passes a JSON text to the phone's native side. The desktop has none: the
    // call only logs that it was made (never the text, which can carry ids).
    static void sendMsgToPhone(const std::string& json);

    // A system message box. The stand-in writes the title and message to the
    // log and returns at once.
    static void messageBox(const std::string& title, const std::string& message);

    // Whether the phone's screen moves up with its on-screen keyboard. The
    // desktop has no on-screen keyboard: only the setting is kept.
    static void setEnableIMELayout(bool enabled);
    static bool isIMELayoutEnabled();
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
