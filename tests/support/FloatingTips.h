// The floating tips the player was shown, read from the log as a developer
// reading it would: the chat model notes every tip it floats over a window
// ("[INFO] ChatModel.showTigMsgs <text>"), also those that have risen and
// gone by the time the test looks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "native/system/SystemHelpers.h"

namespace testsupport {

class FloatingTipWatch {
public:
    // The tips noted since the watch began or was last cleared, oldest first.
    std::vector<std::string> texts() const {
        static constexpr std::string_view kNote = "[INFO] ChatModel.showTigMsgs ";
        std::vector<std::string> out;
        const std::string& text = log_.text();
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            const std::string_view line(text.data() + from, end - from);
            if (line.starts_with(kNote)) out.emplace_back(line.substr(kNote.size()));
            from = end + 1;
        }
        return out;
    }
    void clear() { log_.clear(); }

private:
    native::ScopedLogCapture log_;
};

}  // namespace testsupport
