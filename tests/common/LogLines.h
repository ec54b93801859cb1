// Records every device log line with its colour while it lives.
#pragma once

#include <string>
#include <vector>

#include "native/system/SystemHelpers.h"

namespace testlog {

struct Line {
    std::string text;
    int colour = 0;
    bool operator==(const Line&) const = default;
};

// Registers a sink on construction and removes it on destruction, so its scope decides which lines
// are recorded. The text arrives as a view and is copied into a string to outlast the call.
class LogLines {
public:
    LogLines()
        : id_(native::SystemHelpers::addLogSink([this](std::string_view text, int colour) {
              lines_.push_back({std::string(text), colour});
          })) {}
    ~LogLines() { native::SystemHelpers::removeLogSink(id_); }
    // The sink captures this object's address; a copy would share the id and remove the same sink
    // again.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view needle) const {
        for (const auto& l : lines_) {
            if (l.text.find(needle) != std::string::npos) return true;
        }
        return false;
    }

private:
    int id_;
    std::vector<Line> lines_;
};

}  // namespace testlog
