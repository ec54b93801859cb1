// The floating tips the player was shown. On the screen: the yellow lines
// that rise over the open windows (the "floatingTip" labels on the windows'
// views), read in the windows' order, bottom window first, each window's
// oldest tip first; a tip leaves its window after the time a centre notice
// shows (it stays, then rises and fades).
// In the log, as a developer reading it would: the chat model notes every tip
// it floats over a window ("[INFO] ChatModel.showTigMsgs <text>"), also those
// that have risen and gone by the time the test looks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "native/system/SystemHelpers.h"

namespace testsupport {

inline std::vector<std::string> floatingTips() {
    std::vector<std::string> texts;
    auto& ui = UIManager::instance();
    for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
        const auto window = ui.find_window(name);
        if (!window || !window->windowView) continue;
        for (const auto& child : window->windowView->getChildren()) {
            if (!child || child->getName() != "floatingTip") continue;
            if (const auto label = std::dynamic_pointer_cast<engine::Text>(child)) texts.push_back(label->getString());
        }
    }
    return texts;
}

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
