// The floating tips as the player sees them: the yellow lines that rise over
// the open windows (the "floatingTip" labels on the windows' views), read in
// the windows' order, bottom window first, each window's oldest tip first.
// A tip leaves its window after half a second of frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"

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

}  // namespace testsupport
