// The log rule: a window writes no error line and names no missing resource
// while it is judged. A watch begun before the window opens keeps the lines
// of the engine's log (its errors, and any line saying that something "is
// missing") and of the device log (its red lines, and the same missing
// lines) until it ends; each such line is a finding of the window, naming
// the line.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "native/system/SystemHelpers.h"
#include "tests/wincheck/LayoutRules.h"

namespace wincheck {

class LogWatch {
public:
    LogWatch() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            keep(text, level == engine::LogLevel::Error || names(text));
        });
        deviceSink_ = native::SystemHelpers::addLogSink(
            [this](std::string_view text, int colour) { keep(text, colour == native::kLogRed || names(text)); });
    }
    ~LogWatch() {
        native::SystemHelpers::removeLogSink(deviceSink_);
        engine::setLogSink({});
    }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // The lines kept so far as findings of `window`, one each.
    std::vector<Finding> findings(const std::string& window) const {
        std::vector<Finding> out;
        for (const std::string& line : lines()) out.push_back({window, "(log)", "log", line});
        return out;
    }
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> hold(mutex_);
        return lines_;
    }
    // Every line of both logs so far.
    std::vector<std::string> everything() const {
        std::lock_guard<std::mutex> hold(mutex_);
        return all_;
    }

private:
    // A line may come from another thread (a request's answer).
    void keep(std::string_view text, bool finding) {
        std::lock_guard<std::mutex> hold(mutex_);
        if (finding) lines_.emplace_back(text);
        all_.emplace_back(text);
    }

    // A line that says a resource is not there.
    static bool names(std::string_view text) { return text.find("is missing") != std::string_view::npos; }

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> all_;
    int deviceSink_ = 0;
};

}  // namespace wincheck
